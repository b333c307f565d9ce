#include "support/canvas_host.h"

#include "canvas/draw_mode.h"
#include "support/projection.h"
#include "support/promises.h"
#include "support/segments.h"

#include <GL/gl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{

using testing::FloatNear;
using testing::Pointwise;

// One point or line as OpenGL hands it back in feedback mode, after
// projection and clipping: each end's window position (y from the bottom)
// and colour.
struct FedBackPrimitive
{
    std::vector<std::vector<float>> ends;
};

// Runs one render of the canvas in OpenGL's feedback mode: nothing is drawn,
// and OpenGL reports each point and line it would have drawn.
std::vector<FedBackPrimitive> RenderInFeedbackMode(CanvasHost& host)
{
    constexpr int FLOATS_PER_VERTEX = 7; // x, y, z, r, g, b, a
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    host.Render();
    const GLint used = glRenderMode(GL_RENDER);

    std::vector<FedBackPrimitive> primitives;
    for (GLint at = 0; at < used;)
    {
        const auto token = static_cast<GLenum>(buffer[at++]);
        const int vertices = token == GL_POINT_TOKEN ? 1 : 2;
        EXPECT_TRUE(token == GL_POINT_TOKEN || token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            << "token " << token;
        FedBackPrimitive primitive;
        for (int v = 0; v < vertices; ++v, at += FLOATS_PER_VERTEX)
        {
            const GLfloat* vertex = &buffer[at];
            primitive.ends.push_back({vertex[0], vertex[1], vertex[3], vertex[4], vertex[5]});
        }
        primitives.push_back(primitive);
    }
    return primitives;
}

struct LineMode
{
    int drawMode;
    std::vector<Segment> (*segments)();
};

// The primitives of the points and line modes, compared with the table's
// entries, which the test projects from the view's geometry alone. They must
// be the same primitives, in the same order, with their ends in view where
// they should be, in the vertices' own colours. The reference leaves out
// ends beyond the far plane, which clipping moves, and primitives wholly
// beyond it.
TEST(SpherePrimitives, PointsAndLinesAreTheTablesEntriesInOrderInTheirOwnColours)
{
    const LineMode modes[] = {
        {DRAW_LINE_STRIP, LineStripSegments},
        {DRAW_LINES, SeparateLineSegments},
        {DRAW_POINTS, SinglePoints},
    };
    VertexTable table;
    FillVertexTable(table);
    CanvasHost host;
    constexpr int FRAMES_BEFORE = 29;
    host.Render(FRAMES_BEFORE);
    int frames = FRAMES_BEFORE;
    for (const LineMode& mode : modes)
    {
        SCOPED_TRACE(DrawModeName(mode.drawMode));
        host.SelectDrawMode(mode.drawMode);
        const std::vector<FedBackPrimitive> actual = RenderInFeedbackMode(host);
        const int turn = promised::TurnAfterFrames(++frames);

        const wxSize size = host.Canvas().GetClientSize();
        auto inFront = [&](int entry) { return Project(table[entry], turn, size.x, size.y).inView; };
        std::vector<Segment> expected;
        for (const Segment& segment : mode.segments())
            if (inFront(segment.from) || inFront(segment.to))
                expected.push_back(segment);
        ASSERT_EQ(actual.size(), expected.size()) << "primitives in front of the far plane";

        std::vector<float> actualEnds, expectedEnds;
        for (size_t i = 0; i < expected.size(); ++i)
        {
            const int entries[] = {expected[i].from, expected[i].to};
            for (size_t end = 0; end < actual[i].ends.size(); ++end)
            {
                const int entry = entries[end];
                if (!inFront(entry))
                    continue;
                const ProjectedVertex p = Project(table[entry], turn, size.x, size.y);
                const Vertex& v = table[entry];
                expectedEnds.insert(expectedEnds.end(), {static_cast<float>(p.column),
                                                         static_cast<float>(size.y - p.row), std::fabs(v.x),
                                                         std::fabs(v.y), std::fabs(v.z)});
                actualEnds.insert(actualEnds.end(), actual[i].ends[end].begin(), actual[i].ends[end].end());
            }
        }
        EXPECT_THAT(actualEnds, Pointwise(FloatNear(0.01f), expectedEnds));
    }
}

} // namespace
