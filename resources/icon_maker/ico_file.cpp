/*
 * Builds a whole icon file in memory and writes it out in one go. The header comes first, then one
 * directory entry per image, then the bitmaps in the same order. The entries give each bitmap's
 * size and offset before any bitmap has been appended, so BitmapBytes has to predict exactly what
 * AppendBitmap will add; a change to one needs the matching change in the other.
 */
#include "ico_file.h"

#include <fstream>
#include <stdexcept>

namespace
{

constexpr std::uint32_t DIRECTORY_SIZE = 6;
constexpr std::uint32_t DIRECTORY_ENTRY_SIZE = 16;
constexpr std::uint32_t BITMAP_HEADER_SIZE = 40;

// The icon file format is little-endian throughout.
class LittleEndianBytes
{
public:
    void U8(std::uint32_t value) { m_bytes.push_back(static_cast<char>(value & 0xFF)); }
    void U16(std::uint32_t value)
    {
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value)
    {
        U16(value);
        U16(value >> 16);
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

int BitsPerPixel(IconDepth depth)
{
    return depth == IconDepth::RGBA_32 ? 32 : 24;
}

// Bitmap rows are padded to whole 32-bit words.
std::uint32_t RowBytes(int size, int bitsPerPixel)
{
    // A 48-pixel mask row takes (48 + 31) / 32 * 4 = 8 bytes, though its bits fill only 6.
    return static_cast<std::uint32_t>((size * bitsPerPixel + 31) / 32 * 4);
}

// For 32 pixels at 24 bits: 40 + 32 * 96 + 32 * 4 = 3240 bytes.
std::uint32_t BitmapBytes(int size, IconDepth depth)
{
    const std::uint32_t rows = static_cast<std::uint32_t>(size);
    return BITMAP_HEADER_SIZE + rows * RowBytes(size, BitsPerPixel(depth)) + rows * RowBytes(size, 1);
}

bool MaskedOut(const RgbaImage& image, int x, int y)
{
    return image.pixels[(y * image.size + x) * 4 + 3] < 128;
}

// The header gives twice the height: the colour rows and then the mask rows,
// each from the bottom up.
void AppendBitmap(LittleEndianBytes& out, const RgbaImage& image, IconDepth depth)
{
    const int bits = BitsPerPixel(depth);
    out.U32(BITMAP_HEADER_SIZE);
    out.U32(static_cast<std::uint32_t>(image.size));
    out.U32(static_cast<std::uint32_t>(image.size * 2));
    out.U16(1);
    out.U16(static_cast<std::uint32_t>(bits));
    out.U32(0);
    // The size of the colour and mask rows together, without the header.
    out.U32(BitmapBytes(image.size, depth) - BITMAP_HEADER_SIZE);
    for (int unused = 0; unused < 4; ++unused)
        out.U32(0);

    const std::uint32_t colourPadding = RowBytes(image.size, bits) - static_cast<std::uint32_t>(image.size * bits / 8);
    for (int y = image.size - 1; y >= 0; --y)
    {
        for (int x = 0; x < image.size; ++x)
        {
            const std::uint8_t* pixel = &image.pixels[(y * image.size + x) * 4];
            // Bitmaps store blue first, whereas the picture holds red first.
            out.U8(pixel[2]);
            out.U8(pixel[1]);
            out.U8(pixel[0]);
            if (bits == 32)
                out.U8(pixel[3]);
        }
        for (std::uint32_t i = 0; i < colourPadding; ++i)
            out.U8(0);
    }

    for (int y = image.size - 1; y >= 0; --y)
    {
        std::uint32_t written = 0;
        for (int x0 = 0; x0 < image.size; x0 += 8, ++written)
        {
            std::uint32_t byte = 0;
            // The leftmost pixel takes the highest bit: x = 10, in the byte starting at x0 = 8,
            // sets 0x20.
            for (int x = x0; x < x0 + 8 && x < image.size; ++x)
                byte |= MaskedOut(image, x, y) ? 0x80u >> (x - x0) : 0u;
            out.U8(byte);
        }
        for (; written < RowBytes(image.size, 1); ++written)
            out.U8(0);
    }
}

} // namespace

void WriteIco(const std::string& path, const std::vector<std::pair<RgbaImage, IconDepth>>& images)
{
    LittleEndianBytes out;
    out.U16(0);
    out.U16(1);
    out.U16(static_cast<std::uint32_t>(images.size()));

    // The first bitmap follows the whole directory: with three images, at 6 + 3 * 16 = 54.
    std::uint32_t offset = DIRECTORY_SIZE + DIRECTORY_ENTRY_SIZE * static_cast<std::uint32_t>(images.size());
    for (const auto& [image, depth] : images)
    {
        // Width and height get one byte each: 256 is cut to 0, which the format reads as 256.
        out.U8(static_cast<std::uint32_t>(image.size));
        out.U8(static_cast<std::uint32_t>(image.size));
        out.U8(0);
        out.U8(0);
        out.U16(1);
        out.U16(static_cast<std::uint32_t>(BitsPerPixel(depth)));
        out.U32(BitmapBytes(image.size, depth));
        out.U32(offset);
        offset += BitmapBytes(image.size, depth);
    }
    for (const auto& [image, depth] : images)
        AppendBitmap(out, image, depth);

    std::ofstream file(path, std::ios::binary);
    file.write(out.Bytes().data(), static_cast<std::streamsize>(out.Bytes().size()));
    // Output is buffered, so a failed write may show only once it is flushed; a failed open shows
    // here too.
    if (!file.flush())
        throw std::runtime_error(path + ": cannot be written");
}
