/*
 * Decodes the directory of an icon file from bytes in memory, reading each number through
 * LittleEndian, which does no bounds check; ReadIcoDirectory checks the length before each read.
 */
#include "ico_directory.h"

#include <cstdint>

unsigned LittleEndian(const std::string& bytes, std::size_t offset, int count)
{
    unsigned value = 0;
    // Runs from the last byte down: 0x10 0x01 gives 0x01, then 0x0110, which is 272.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

IcoDirectory ReadIcoDirectory(const std::string& bytes)
{
    constexpr std::size_t HEADER = 6;
    constexpr std::size_t ENTRY = 16;
    IcoDirectory directory{0, {}};
    if (bytes.size() < HEADER)
        return directory;
    directory.type = LittleEndian(bytes, 2, 2);
    const unsigned count = LittleEndian(bytes, 4, 2);
    // Only whole entries are read: 40 bytes with a count of 3 give two, ending at byte 38.
    for (std::size_t at = HEADER; directory.entries.size() < count && at + ENTRY <= bytes.size(); at += ENTRY)
        directory.entries.push_back({LittleEndian(bytes, at, 1), LittleEndian(bytes, at + 1, 1),
                                     LittleEndian(bytes, at + 6, 2), LittleEndian(bytes, at + 8, 4),
                                     LittleEndian(bytes, at + 12, 4)});
    return directory;
}
