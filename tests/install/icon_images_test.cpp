#include "file_bytes.h"
#include "png_image.h"
#include "temporary_directory.h"

#include "resources/icon_resource.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

const std::filesystem::path RESOURCES = VELMORA_RESOURCES_DIR;

TEST(IconImages, MakingThemAgainWritesTheCommittedFilesByteForByte)
{
    TemporaryDirectory output;
    ChildProcess maker({VELMORA_ICON_MAKER, output.Path().string()});
    ASSERT_EQ(maker.WaitForExit(std::chrono::seconds(60)), 0);

    for (const char* name : {"vlm-16.png", "vlm-32.png", "vlm-48.png", "vlm.ico"})
    {
        const std::string made = FileBytes(output.Path() / name);
        EXPECT_FALSE(made.empty()) << name;
        EXPECT_TRUE(made == FileBytes(RESOURCES / name)) << name << " differs from the committed one";
    }
}

struct ImageFormat
{
    int size;
    int colourType;
};

void PrintTo(const ImageFormat& format, std::ostream* out)
{
    *out << format.size << " px";
}

class IconImage : public testing::TestWithParam<ImageFormat>
{
};

TEST_P(IconImage, IsABallOfColouredLinesOnAnOpaqueBlackSquare)
{
    const ImageFormat format = GetParam();
    const PngImage image = ReadPng((RESOURCES / ("vlm-" + std::to_string(format.size) + ".png")).string());
    ASSERT_EQ(image.width, format.size);
    ASSERT_EQ(image.height, format.size);
    EXPECT_EQ(image.bitDepth, 8);
    EXPECT_EQ(image.colourType, format.colourType);

    const double centre = format.size / 2.0;
    int lit = 0;
    int dominant[3] = {0, 0, 0};
    for (int y = 0; y < format.size; ++y)
        for (int x = 0; x < format.size; ++x)
        {
            const std::uint8_t* pixel = &image.rgba[(y * format.size + x) * 4];
            ASSERT_EQ(pixel[3], 255) << "at " << x << "," << y;
            if (pixel[0] + pixel[1] + pixel[2] == 0)
                continue;
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            EXPECT_LE(dx * dx + dy * dy, (centre + 1) * (centre + 1)) << "lit outside the ball at " << x << "," << y;
            ++lit;
            const int strongest = pixel[0] >= pixel[1] && pixel[0] >= pixel[2] ? 0 : pixel[1] >= pixel[2] ? 1 : 2;
            ++dominant[strongest];
        }

    EXPECT_GE(lit, format.size * format.size / 3) << "the ball is too small";
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_GE(dominant[channel], lit / 10) << "too few pixels lean to channel " << channel;
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconImage,
                         testing::Values(ImageFormat{16, PNG_COLOUR_TYPE_RGBA}, ImageFormat{32, PNG_COLOUR_TYPE_RGB},
                                         ImageFormat{48, PNG_COLOUR_TYPE_RGBA}),
                         [](const testing::TestParamInfo<ImageFormat>& info) {
                             return std::to_string(info.param.size) + "px";
                         });

unsigned LittleEndian(const std::string& bytes, std::size_t offset, int count)
{
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

// Each image of an .ico is a bitmap header, the colour rows and a 1-bit AND
// mask, rows padded to 32 bits.
TEST(IconFile, HoldsThe16PixelImageWithAlphaThe32At24BitsAndThe48WithAlphaEachWithAMask)
{
    const std::string ico = FileBytes(RESOURCES / "vlm.ico");
    ASSERT_GE(ico.size(), 6u + 3 * 16);
    EXPECT_EQ(LittleEndian(ico, 2, 2), 1u) << "not an icon file";
    ASSERT_EQ(LittleEndian(ico, 4, 2), 3u);

    const struct
    {
        unsigned size;
        unsigned bits;
    } expected[] = {{16, 32}, {32, 24}, {48, 32}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        const std::size_t entry = 6 + 16 * i;
        const unsigned size = expected[i].size;
        EXPECT_EQ(LittleEndian(ico, entry, 1), size);
        EXPECT_EQ(LittleEndian(ico, entry + 1, 1), size);
        EXPECT_EQ(LittleEndian(ico, entry + 6, 2), expected[i].bits);

        const unsigned colourRow = (size * expected[i].bits + 31) / 32 * 4;
        const unsigned maskRow = (size + 31) / 32 * 4;
        EXPECT_EQ(LittleEndian(ico, entry + 8, 4), 40 + size * (colourRow + maskRow));

        const std::size_t bitmap = LittleEndian(ico, entry + 12, 4);
        ASSERT_LE(bitmap + 40, ico.size());
        EXPECT_EQ(LittleEndian(ico, bitmap + 8, 4), 2 * size) << "colour rows and mask rows";
        EXPECT_EQ(LittleEndian(ico, bitmap + 14, 2), expected[i].bits);
    }
}

TEST(IconResource, ANameThatDoesNotResolveGivesNoIcons)
{
    EXPECT_TRUE(LoadIconResource("NO SUCH GROUP").IsEmpty());
}

} // namespace
