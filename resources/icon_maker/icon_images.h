#pragma once

#include "canvas/draw_mode.h"

// The images of the icon group "VLM", as the program's resource loaders and
// the hicolor icon theme expect them.
enum class IconDepth
{
    RGBA_32, // 32 bits per pixel, with an alpha channel
    RGB_24_MASK // 24 bits per pixel, with a 1-bit transparency mask
};

struct IconImage
{
    int size;
    IconDepth depth;
    // Each image is rendered on a grid this many times finer than its own and
    // averaged down to it: enough to smooth the lines at its size, not so much
    // that thin lines fade into the black.
    int supersampling;
};

// Separate lines rather than the window's line strip: the strip's 1023
// segments fill a small square solid, the 512 separate ones stay apart.
constexpr int ICON_DRAW_MODE = DRAW_LINES;

// A turn at which the ball shows its coloured lines in all directions.
constexpr int ICON_TURN_DEGREES = 45;

constexpr IconImage ICON_IMAGES[] = {
    {16, IconDepth::RGBA_32, 1},
    {32, IconDepth::RGB_24_MASK, 2},
    {48, IconDepth::RGBA_32, 2},
};
