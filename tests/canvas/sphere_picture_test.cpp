#include "support/canvas_host.h"
#include "support/projection.h"
#include "support/promises.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// The picture after this many frames, and the turn it shows.
constexpr int FRAMES = 30;
constexpr int TURN = promised::TurnAfterFrames(FRAMES);

struct CanvasShape
{
    const char* name;
    wxSize first;
    wxSize size; // once the first frame is drawn
};

// The canvas's picture after the given frames, at the size it has by then.
Image PictureOn(const CanvasShape& shape)
{
    CanvasHost host(shape.first);
    host.Render();
    if (shape.size != shape.first)
    {
        host.Frame().SetClientSize(shape.size);
        host.Canvas().SetSize(shape.size);
        EXPECT_TRUE(ProcessEventsUntil([&] {
            const Image shown = host.CaptureScreen();
            return shown.width == shape.size.x && shown.height == shape.size.y;
        }));
    }
    host.Render(FRAMES - 1);
    return host.CaptureScreen();
}

// The ball is round on a canvas of any shape. It is drawn in the largest
// square the canvas holds, centred, as on a square canvas of that size, with
// black around it. The same holds when the canvas has changed size since its
// first frame. A window's canvas does so once the window manager's frame is
// known, or when the window is tiled or made to fill the screen.
TEST(SpherePicture, BallIsRoundAndCentredWhateverTheCanvasShape)
{
    const CanvasShape shapes[] = {
        {"a window's canvas under openbox", CANVAS_UNDER_OPENBOX, CANVAS_UNDER_OPENBOX},
        {"wide, an odd pixel to spare", wxSize(241, 120), wxSize(241, 120)},
        {"tall", wxSize(120, 240), wxSize(120, 240)},
        {"grown after the first frame", wxSize(200, 120), CANVAS_UNDER_OPENBOX},
    };
    for (const CanvasShape& shape : shapes)
    {
        SCOPED_TRACE(shape.name);
        const Image picture = PictureOn(shape);
        ASSERT_EQ(picture.width, shape.size.x);
        ASSERT_EQ(picture.height, shape.size.y);
        const int side = std::min(picture.width, picture.height);
        const Image square = PictureOn({"square", wxSize(side, side), wxSize(side, side)});

        // An odd pixel to spare, if any, is right of the square and above it.
        const int left = (picture.width - side) / 2;
        const int top = picture.height - side - (picture.height - side) / 2;
        int differing = 0;
        int lit = 0;
        int litOutside = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
            {
                const bool inside = x >= left && x < left + side && y >= top && y < top + side;
                if (inside)
                {
                    differing += !(picture.At(x, y) == square.At(x - left, y - top));
                    lit += square.IsLit(x - left, y - top);
                }
                else
                    litOutside += picture.IsLit(x, y);
            }
        // Rasterised elsewhere in the window, a line may take a neighbouring
        // pixel where its edge falls right between two; a stretched ball
        // would differ in most of them.
        EXPECT_LE(differing, lit / 100) << "pixels unlike those of the square canvas, of " << lit << " lit there";
        EXPECT_EQ(litOutside, 0) << "pixels lit beside the square";
    }
}

// The picture lies where the view's geometry puts it: the ball's vertices in
// view span the same box as the lit pixels, on a canvas wider than tall.
TEST(SpherePicture, BallLiesWhereTheProjectionPutsIt)
{
    const Image image = PictureOn({"wide", CANVAS_UNDER_OPENBOX, CANVAS_UNDER_OPENBOX});
    VertexTable table;
    FillVertexTable(table);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Vertex& v : table)
    {
        const ProjectedVertex p = Project(v, TURN, image.width, image.height);
        if (!p.inView)
            continue;
        left = std::min(left, p.column);
        right = std::max(right, p.column);
        top = std::min(top, p.row);
        bottom = std::max(bottom, p.row);
    }
    double litLeft = 1e9, litTop = 1e9, litRight = -1e9, litBottom = -1e9;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.IsLit(x, y))
            {
                litLeft = std::min(litLeft, x + 0.5);
                litRight = std::max(litRight, x + 0.5);
                litTop = std::min(litTop, y + 0.5);
                litBottom = std::max(litBottom, y + 0.5);
            }
    EXPECT_NEAR(litLeft, left, 2.0);
    EXPECT_NEAR(litRight, right, 2.0);
    EXPECT_NEAR(litTop, top, 2.0);
    EXPECT_NEAR(litBottom, bottom, 2.0);
}

} // namespace
