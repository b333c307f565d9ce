#pragma once

#include "placement/geometry.h"

#include <chrono>

// How often the main window asks for a frame of the ball.
constexpr std::chrono::milliseconds REDRAW_INTERVAL(10);

// The main window's outer size, frame included, in device-independent
// pixels: on a screen scaled to 150 % the window is 450 x 450 of the
// screen's pixels, as big beside other windows as at 100 %.
constexpr Size WINDOW_SIZE{300, 300};
