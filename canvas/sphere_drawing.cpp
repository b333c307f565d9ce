#include "sphere_drawing.h"

#include "draw_mode.h"
#include "turn.h"

#include <GL/gl.h>

#include <cmath>

namespace
{

constexpr float CAMERA_DISTANCE = 2.5f;

// Square, as the viewport the ball is drawn in is; the far plane cuts off
// the back half of the ball beyond 0.5 behind its centre.
void LoadFrustum()
{
    glFrustum(-0.5, 0.5, -0.5, 0.5, 1.0, 3.0);
}

void PlaceBall(int turnDegrees)
{
    glTranslatef(0.0f, 0.0f, -CAMERA_DISTANCE);
    glRotatef(static_cast<float>(turnDegrees), 1.0f, 0.0f, 0.0f);
}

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

} // namespace

void SetUpBallView()
{
    // A new context starts with identity matrices, so nothing is loaded first.
    glMatrixMode(GL_PROJECTION);
    LoadFrustum();
    glMatrixMode(GL_MODELVIEW);
    PlaceBall(INITIAL_TURN_DEGREES);
    glEnable(GL_DEPTH_TEST);
}

void DrawBall(const VertexTable& vertices, int drawMode, int turnDegrees)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    LoadFrustum();
    glMatrixMode(GL_MODELVIEW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glLoadIdentity();
    PlaceBall(turnDegrees);

    DrawVertices(vertices, drawMode);
    glFlush();
}
