#include "sphere_drawing.h"

#include "draw_mode.h"

#include <GL/gl.h>

#include <cmath>

namespace
{

GLenum PrimitiveFor(int drawMode)
{
    switch (drawMode)
    {
    case DRAW_LINES:
        return GL_LINES;
    case DRAW_POINTS:
        return GL_POINTS;
    case DRAW_QUADS:
        return GL_QUADS;
    default:
        return GL_LINE_STRIP;
    }
}

} // namespace

void DrawVertices(const VertexTable& vertices, int drawMode)
{
    glBegin(PrimitiveFor(drawMode));
    for (const Vertex& v : vertices)
    {
        glColor3f(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
}
