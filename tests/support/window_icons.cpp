/*
 * Turns icons into lists of 0xAARRGGBB pixels that can be compared directly: one function walks a
 * property's run of width, height and pixels, the other repacks a PNG's RGBA bytes.
 */
#include "window_icons.h"

#include "png_image.h"

std::vector<WindowIcon> ParseWindowIcons(const std::vector<long>& cardinals)
{
    std::vector<WindowIcon> icons;
    std::size_t at = 0;
    while (at + 2 <= cardinals.size())
    {
        WindowIcon icon{static_cast<int>(cardinals[at]), static_cast<int>(cardinals[at + 1]), {}};
        const std::size_t count = static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height);
        at += 2;
        // An entry that announces more pixels than remain ends the walk, and the icons before it
        // are kept: 1, 1, p, 4, 4, q gives one icon.
        if (at + count > cardinals.size())
            break;
        // Xlib hands 32-bit items over in longs.
        for (std::size_t i = 0; i < count; ++i)
            icon.argb.push_back(static_cast<std::uint32_t>(cardinals[at + i] & 0xFFFFFFFF));
        at += count;
        icons.push_back(icon);
    }
    return icons;
}

std::vector<std::uint32_t> PngArgb(const std::string& path)
{
    const PngImage image = ReadPng(path);
    std::vector<std::uint32_t> argb;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        argb.push_back(static_cast<std::uint32_t>(image.rgba[i + 3]) << 24 | static_cast<std::uint32_t>(image.rgba[i]) << 16
                       | static_cast<std::uint32_t>(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    return argb;
}
