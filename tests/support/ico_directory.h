#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The directory at the start of an .ico file, which an icon group built
// into a program keeps in the same form: a six-byte header, then one
// 16-byte entry per image, in little-endian numbers.
struct IcoEntry
{
    unsigned width;
    unsigned height;
    unsigned bitsPerPixel;
    std::size_t imageSize;
    std::size_t imageOffset;
};

struct IcoDirectory
{
    unsigned type; // 1 for icons
    std::vector<IcoEntry> entries;
};

// The directory of an .ico file's bytes; as many entries as the header
// counts, or fewer where the bytes end before the table does.
IcoDirectory ReadIcoDirectory(const std::string& bytes);

// The unsigned number of `count` bytes, least significant first, at `offset`.
unsigned LittleEndian(const std::string& bytes, std::size_t offset, int count);
