#pragma once

#include <cstdint>
#include <vector>

// A square picture, 8-bit red, green, blue and alpha per pixel, rows from the
// top down.
struct RgbaImage
{
    int size = 0;
    std::vector<std::uint8_t> pixels;
};
