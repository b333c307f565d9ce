#include "support/canvas_host.h"

#include "canvas/draw_mode.h"
#include "support/projection.h"
#include "support/reference_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

VertexTable Table()
{
    VertexTable table;
    FillVertexTable(table);
    return table;
}

double DistanceToSegment(double px, double py, const ProjectedVertex& a, const ProjectedVertex& b)
{
    const double dx = b.column - a.column, dy = b.row - a.row;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((px - a.column) * dx + (py - a.row) * dy) / length : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.column + t * dx), py - (a.row + t * dy));
}

bool Near(const Rgb& pixel, const Vertex& v, int tolerance)
{
    return std::abs(pixel.r - static_cast<int>(std::lround(std::fabs(v.x) * 255))) <= tolerance
           && std::abs(pixel.g - static_cast<int>(std::lround(std::fabs(v.y) * 255))) <= tolerance
           && std::abs(pixel.b - static_cast<int>(std::lround(std::fabs(v.z) * 255))) <= tolerance;
}

struct Box
{
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    void Add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// Frame 30 shows the ball turned 31 degrees.
constexpr int FRAMES = 30;
constexpr double TURN = 31.0;

TEST(SpherePicture, LineStripLiesOnTheProjectedTableInTheVerticesColours)
{
    CanvasHost host;
    host.Render(FRAMES);
    const Image image = host.CaptureScreen();
    const VertexTable table = Table();

    std::vector<ProjectedVertex> projected;
    for (const Vertex& v : table)
        projected.push_back(Project(v, TURN, image.width, image.height));

    int lit = 0, offTheLines = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
        {
            if (!image.IsLit(x, y))
                continue;
            ++lit;
            double nearest = 1e9;
            for (int i = 0; i + 1 < VERTEX_COUNT && nearest > 1.5; ++i)
                nearest = std::min(nearest, DistanceToSegment(x + 0.5, y + 0.5, projected[i], projected[i + 1]));
            offTheLines += nearest > 1.5;
        }
    EXPECT_GT(lit, image.width * image.height / 20);
    EXPECT_EQ(offTheLines, 0) << "lit pixels away from every segment of the strip";

    // Each vertex in view shows its own colour where it lands, unless a
    // nearer line crosses that very spot.
    int inView = 0, inItsColour = 0;
    for (int i = 0; i < VERTEX_COUNT; ++i)
    {
        const ProjectedVertex& p = projected[i];
        if (!p.inView || p.depth > 2.95)
            continue;
        ++inView;
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
            {
                const int x = static_cast<int>(p.column) + dx, y = static_cast<int>(p.row) + dy;
                found = x >= 0 && y >= 0 && x < image.width && y < image.height && Near(image.At(x, y), table[i], 8);
            }
        inItsColour += found;
    }
    EXPECT_GT(inView, 600);
    EXPECT_GE(inItsColour, inView * 9 / 10);
}

TEST(SpherePicture, BallSpansTheCanvasStretchedToItsShape)
{
    const VertexTable table = Table();
    for (const wxSize size : {wxSize(298, 279), wxSize(240, 120), wxSize(120, 240)})
    {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        CanvasHost host(size);
        host.Render(FRAMES);
        const Image image = host.CaptureScreen();
        ASSERT_EQ(image.width, size.x);
        ASSERT_EQ(image.height, size.y);

        Box expected, actual;
        for (const Vertex& v : table)
        {
            const ProjectedVertex p = Project(v, TURN, size.x, size.y);
            if (p.inView)
                expected.Add(p.column, p.row);
        }
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.IsLit(x, y))
                    actual.Add(x + 0.5, y + 0.5);
        EXPECT_NEAR(actual.left, expected.left, 2.0);
        EXPECT_NEAR(actual.right, expected.right, 2.0);
        EXPECT_NEAR(actual.top, expected.top, 2.0);
        EXPECT_NEAR(actual.bottom, expected.bottom, 2.0);
    }
}

// Filled quads overlap everywhere on the ball: only a working depth buffer
// shows the nearest one at each pixel instead of the last one drawn.
TEST(SpherePicture, QuadsShowTheNearestQuadAtEachPixel)
{
    CanvasHost host;
    host.SelectDrawMode(DRAW_QUADS);
    host.Render(FRAMES);
    const Image image = host.CaptureScreen();
    const VertexTable table = Table();
    const ReferencePicture nearest = RenderQuads(table, TURN, image.width, image.height, true);
    const ReferencePicture lastDrawn = RenderQuads(table, TURN, image.width, image.height, false);

    // Compared away from quad edges, where a pixel either way is fair.
    auto close = [](const Rgb& a, const Rgb& b) {
        return std::abs(a.r - b.r) <= 20 && std::abs(a.g - b.g) <= 20 && std::abs(a.b - b.b) <= 20;
    };
    int compared = 0, likeNearest = 0, likeLastDrawn = 0;
    for (int y = 1; y + 1 < image.height; ++y)
        for (int x = 1; x + 1 < image.width; ++x)
        {
            const int quad = nearest.QuadAt(x, y);
            bool inside = quad >= 0;
            for (int dy = -1; dy <= 1 && inside; ++dy)
                for (int dx = -1; dx <= 1 && inside; ++dx)
                    inside = nearest.QuadAt(x + dx, y + dy) == quad;
            if (!inside)
                continue;
            ++compared;
            likeNearest += close(image.At(x, y), nearest.image.At(x, y));
            likeLastDrawn += close(image.At(x, y), lastDrawn.image.At(x, y));
        }
    EXPECT_GT(compared, image.width * image.height / 4);
    EXPECT_GE(likeNearest, compared * 98 / 100);
    EXPECT_LT(likeLastDrawn, compared * 3 / 4) << "drawing order alone would give this picture too";
}

} // namespace
