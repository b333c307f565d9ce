/*
 * Hands the picture to libpng's simplified writer, first copying out the colour channels when the
 * depth has no alpha channel.
 */
#include "png_file.h"

#include <png.h>

#include <stdexcept>

void WritePng(const std::string& path, const RgbaImage& image, IconDepth depth)
{
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(image.size);
    header.height = static_cast<png_uint_32>(image.size);
    header.format = PNG_FORMAT_RGBA;

    // Declared outside the branch because pixels may point into it until the write is done.
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* pixels = image.pixels.data();
    if (depth == IconDepth::RGB_24_MASK)
    {
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            rgb.insert(rgb.end(), &image.pixels[i], &image.pixels[i + 3]);
        header.format = PNG_FORMAT_RGB;
        pixels = rgb.data();
    }

    if (!png_image_write_to_file(&header, path.c_str(), 0, pixels, 0, nullptr))
        throw std::runtime_error(path + ": " + header.message);
}
