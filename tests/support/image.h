#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgb
{
    int r;
    int g;
    int b;

    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Rgb& other) const { return !(*this == other); }
};

// A picture read back from the screen or from OpenGL, top row first.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsLit(int x, int y) const
    {
        const Rgb& p = At(x, y);
        return p.r + p.g + p.b > 0;
    }
};
