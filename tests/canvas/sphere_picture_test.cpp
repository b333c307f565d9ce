#include "support/canvas_host.h"
#include "support/projection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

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

struct CanvasSize
{
    const char* name;
    wxSize first;
    wxSize size; // once the first frame is drawn
};

// The ball fills the canvas, stretched to its shape, also when the canvas
// has changed size since its first frame, as the main window's canvas does
// once the window manager's decorations are known.
TEST(SpherePicture, BallSpansTheCanvasStretchedToItsShape)
{
    const CanvasSize sizes[] = {
        {"the main window's canvas", wxSize(298, 279), wxSize(298, 279)},
        {"wide", wxSize(240, 120), wxSize(240, 120)},
        {"tall", wxSize(120, 240), wxSize(120, 240)},
        {"grown after the first frame", wxSize(200, 120), wxSize(298, 279)},
    };
    VertexTable table;
    FillVertexTable(table);
    for (const CanvasSize& size : sizes)
    {
        SCOPED_TRACE(size.name);
        CanvasHost host(size.first);
        host.Render();
        if (size.size != size.first)
        {
            host.Frame().SetClientSize(size.size);
            host.Canvas().SetSize(size.size);
            ASSERT_TRUE(ProcessEventsUntil([&] {
                const Image shown = host.CaptureScreen();
                return shown.width == size.size.x && shown.height == size.size.y;
            }));
        }
        host.Render(FRAMES - 1);
        const Image image = host.CaptureScreen();
        ASSERT_EQ(image.width, size.size.x);
        ASSERT_EQ(image.height, size.size.y);

        Box expected, actual;
        for (const Vertex& v : table)
        {
            const ProjectedVertex p = Project(v, TURN, image.width, image.height);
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

} // namespace
