#pragma once

// How the ball's vertices are drawn; the space bar steps through the modes
// in this order and wraps back to the first.
enum DrawMode
{
    DRAW_LINE_STRIP = 0,
    DRAW_LINES = 1,
    DRAW_POINTS = 2,
    DRAW_QUADS = 3
};

// How many modes the space bar cycles through.
constexpr int DRAW_MODE_COUNT = 4;

constexpr int NextDrawMode(int mode)
{
    return mode + 1 > DRAW_QUADS ? DRAW_LINE_STRIP : mode + 1;
}
