#pragma once

// What the program promises its users, stated by the tests themselves. A
// test never takes these facts from the program's own constants: it would
// move with a slip in them and pass.

#include <chrono>
#include <ostream>

namespace promised
{

// The main window's title.
constexpr const char* TITLE = "Velmora";

// The main window is a square this many pixels wide and high, frame
// included, on a screen at 100 %.
constexpr int WINDOW_SIDE = 300;

// On a scaled screen the window is as big beside other windows as at 100 %:
// its side in the screen's pixels at the scale, in percent. At 150 %
// (144 DPI) it is 450, at 200 % (192 DPI) 600.
constexpr int WindowSideScaledTo(int percent)
{
    return WINDOW_SIDE * percent / 100;
}

// The main window's outer frame is centred in the work area, the part of the
// screen that panels leave to windows: where its top-left corner goes, on
// one axis, in an area that starts there and is that long. An odd pixel
// left over goes to the right and below.
constexpr int CentredAt(int areaStart, int areaLength, int side)
{
    return areaStart + (areaLength - side) / 2;
}

// When the screen changes size, a window the user moved goes where the user
// put it if it is wholly inside the new work area there. Otherwise it goes
// the least distance from there that brings it wholly inside: where its
// top-left corner goes, on one axis, as for CentredAt. A window never moved
// is centred again.
constexpr int KeptInsideAt(int areaStart, int areaLength, int start, int side)
{
    return start < areaStart ? areaStart : start + side > areaStart + areaLength ? areaStart + areaLength - side : start;
}

// How often the main window asks for a frame of the ball.
constexpr std::chrono::milliseconds TIMER_INTERVAL(10);

// The ball turns about its horizontal, x axis by this much on every frame
// drawn, from a tilt of one degree before the first.
constexpr int TURN_DEGREES_PER_FRAME = 1;

// How far the ball is turned once the given number of frames is drawn, in
// whole degrees from 0 to 359.
constexpr int TurnAfterFrames(int frames)
{
    return (1 + frames * TURN_DEGREES_PER_FRAME) % 360;
}

// The ways the ball's vertices are drawn, as the user sees them.
enum class DrawMode
{
    LineStrip,
    SeparateLines,
    Points,
    Quads,
};

// The way they are drawn at start and after each press of the space bar;
// the press after the last comes back to the first.
constexpr DrawMode DRAW_MODE_CYCLE[] = {DrawMode::LineStrip, DrawMode::SeparateLines, DrawMode::Points,
                                        DrawMode::Quads};
constexpr int DRAW_MODE_CYCLE_LENGTH = static_cast<int>(sizeof DRAW_MODE_CYCLE / sizeof DRAW_MODE_CYCLE[0]);

constexpr DrawMode DrawModeAfterPresses(int presses)
{
    return DRAW_MODE_CYCLE[presses % DRAW_MODE_CYCLE_LENGTH];
}

// For messages, and for GoogleTest's.
inline std::ostream& operator<<(std::ostream& out, DrawMode mode)
{
    const char* const names[] = {"line strip", "separate lines", "points", "quads"};
    return out << names[static_cast<int>(mode)];
}

// The images of the program's icon, smallest first, as file managers,
// window managers and Windows' shell pick among them: each a square of this
// side, with 32 bits a pixel, colour and an alpha channel, or 24, colour
// with a 1-bit transparency mask.
struct IconImage
{
    int size;
    int bitsPerPixel;
};

constexpr IconImage ICON_IMAGES[] = {{16, 32}, {32, 24}, {48, 32}};

} // namespace promised
