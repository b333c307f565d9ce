#include "canvas/ball_viewport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

// A canvas's size, and the square the ball must be drawn in, worked out by
// hand: the shorter side, centred, with an odd pixel to spare going to the
// right and the top. OpenGL counts rows from the bottom.
struct ViewportCase
{
    int width;
    int height;
    int x;
    int y;
    int side;
};

void PrintTo(const ViewportCase& c, std::ostream* out)
{
    *out << c.width << " x " << c.height;
}

class BallViewportTest : public testing::TestWithParam<ViewportCase>
{
};

TEST_P(BallViewportTest, IsTheLargestSquareCentredWithTheOddPixelRightAndAtTheTop)
{
    const ViewportCase& c = GetParam();
    const BallViewport viewport = BallViewportIn(c.width, c.height);
    EXPECT_EQ(viewport.x, c.x);
    EXPECT_EQ(viewport.y, c.y);
    EXPECT_EQ(viewport.side, c.side);
}

INSTANTIATE_TEST_SUITE_P(Canvases, BallViewportTest,
                         testing::Values(
                             // The canvas as most window managers frame it, and a square one.
                             ViewportCase{298, 279, 9, 0, 279}, ViewportCase{300, 300, 0, 0, 300},
                             // Taller than wide, by an odd number of rows.
                             ViewportCase{279, 298, 0, 9, 279},
                             // A full screen, and a tile.
                             ViewportCase{1024, 768, 128, 0, 768}, ViewportCase{1010, 754, 128, 0, 754},
                             // The smallest canvas.
                             ViewportCase{1, 1, 0, 0, 1}));

} // namespace
