#pragma once

// What the program promises its users, stated by the tests themselves. A
// test never takes these facts from the program's own constants: it would
// move with a slip in them and pass.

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

} // namespace promised
