#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One image of a window's _NET_WM_ICON property: width, height, then the
// pixels as 0xAARRGGBB, rows from the top down.
struct WindowIcon
{
    int width;
    int height;
    std::vector<std::uint32_t> argb;
};

// The images of a _NET_WM_ICON property as read by XClient::Cardinals.
std::vector<WindowIcon> ParseWindowIcons(const std::vector<long>& cardinals);

// A PNG file's pixels in the property's 0xAARRGGBB form.
std::vector<std::uint32_t> PngArgb(const std::string& path);
