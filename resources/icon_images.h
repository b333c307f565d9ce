#pragma once

// The images of the icon group "VLM", as the program's resource loaders and
// the hicolor icon theme expect them. This is the one list of their sizes
// and depths. The icon maker draws the images from it. The .ico is
// assembled, and the icons are installed, from the images it draws.
enum class IconDepth
{
    RGBA_32, // 32 bits per pixel, with an alpha channel
    RGB_24_MASK // 24 bits per pixel, with a 1-bit transparency mask
};

struct IconImage
{
    int size;
    IconDepth depth;
    // Each image is rendered on a grid this many times finer than its own,
    // and averaged down to it. That is enough to smooth the lines at its
    // size, and not so much that thin lines fade into the black.
    int supersampling;
};

constexpr int BitsPerPixel(IconDepth depth)
{
    return depth == IconDepth::RGBA_32 ? 32 : 24;
}

constexpr IconImage ICON_IMAGES[] = {
    {16, IconDepth::RGBA_32, 1},
    {32, IconDepth::RGB_24_MASK, 2},
    {48, IconDepth::RGBA_32, 2},
};
