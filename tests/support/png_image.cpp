/*
 * Reads a PNG file into memory and decodes it with libpng's simplified interface, taking the
 * stored bit depth and colour type straight from the file's bytes.
 */
#include "png_image.h"

#include <png.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{

// The IHDR chunk, always first, after the 8-byte signature and its own
// length and type: width, height, bit depth, colour type.
constexpr std::size_t BIT_DEPTH_OFFSET = 24;
constexpr std::size_t COLOUR_TYPE_OFFSET = 25;

} // namespace

PngImage ReadPng(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened gives no bytes and ends here too. Past this check both offsets
    // can be indexed.
    if (bytes.size() <= COLOUR_TYPE_OFFSET)
        throw std::runtime_error(path + ": too short for a PNG file");

    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, bytes.data(), bytes.size()))
        throw std::runtime_error(path + ": " + header.message);
    // Set between the two libpng calls: the finishing call converts to this format, and
    // PNG_IMAGE_SIZE computes the buffer from it, four bytes a pixel.
    header.format = PNG_FORMAT_RGBA;

    PngImage image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.bitDepth = bytes[BIT_DEPTH_OFFSET];
    image.colourType = bytes[COLOUR_TYPE_OFFSET];
    image.rgba.resize(PNG_IMAGE_SIZE(header));
    if (!png_image_finish_read(&header, nullptr, image.rgba.data(), 0, nullptr))
        throw std::runtime_error(path + ": " + header.message);
    return image;
}
