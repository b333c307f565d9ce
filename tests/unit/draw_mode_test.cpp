/*
 * Checks that NextDrawMode steps through four modes as a ring, the last leading back to the first.
 */
#include "canvas/draw_mode.h"

#include <gtest/gtest.h>

namespace
{

TEST(DrawMode, CyclesLineStripLinesPointsQuadsAndBack)
{
    EXPECT_EQ(NextDrawMode(DRAW_LINE_STRIP), DRAW_LINES);
    EXPECT_EQ(NextDrawMode(DRAW_LINES), DRAW_POINTS);
    EXPECT_EQ(NextDrawMode(DRAW_POINTS), DRAW_QUADS);
    EXPECT_EQ(NextDrawMode(DRAW_QUADS), DRAW_LINE_STRIP);
}

} // namespace
