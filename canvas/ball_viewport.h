#pragma once

#include <algorithm>

// The square of the drawable the ball is drawn in, in OpenGL's window
// coordinates (from the bottom-left corner): as large as the shorter side
// allows, centred, so that the ball is round whatever shape the canvas has.
// An odd pixel left over goes to the right and the top.
struct BallViewport
{
    int x;
    int y;
    int side;
};

constexpr BallViewport BallViewportIn(int width, int height)
{
    const int side = std::min(width, height);
    return {(width - side) / 2, (height - side) / 2, side};
}
