#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PNG file as stored (size, bit depth, colour type) and as decoded: 8-bit
// RGBA, rows from the top down.
struct PngImage
{
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
    std::vector<std::uint8_t> rgba;
};

// Throws std::runtime_error when the file is not a readable PNG image.
PngImage ReadPng(const std::string& path);

constexpr int PNG_COLOUR_TYPE_RGB = 2;
constexpr int PNG_COLOUR_TYPE_RGBA = 6;
