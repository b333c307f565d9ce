#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/ico_directory.h"
#include "support/png_image.h"
#include "support/temporary_directory.h"

#include "resources/icon_registry.h"
#include "resources/icon_resource.h"

#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/mstream.h>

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
    ChildProcess assembler({(RESOURCES / "assemble-ico").string(), output.Path().string()});
    ASSERT_EQ(assembler.WaitForExit(std::chrono::seconds(60)), 0);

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

// The group as the program has it built in, read back: its directory says
// each image's size and depth, and each image decodes to the pixels of the
// committed PNG file of its size.
TEST(IconGroup, HoldsThe16PixelImageWithAlphaThe32At24BitsWithAMaskAndThe48WithAlpha)
{
    const IconGroupBytes group = FindIconGroup("VLM");
    ASSERT_NE(group.data, nullptr) << "no icon group VLM is built in";
    const IcoDirectory directory = ReadIcoDirectory(std::string(reinterpret_cast<const char*>(group.data), group.size));
    EXPECT_EQ(directory.type, 1u) << "not an icon file";
    ASSERT_EQ(directory.entries.size(), 3u);

    const struct
    {
        int size;
        unsigned bits;
    } expected[] = {{16, 32}, {32, 24}, {48, 32}};
    for (int index = 0; index < 3; ++index)
    {
        const int size = expected[index].size;
        SCOPED_TRACE(testing::Message() << size << " px");
        const IcoEntry& entry = directory.entries[index];
        EXPECT_EQ(entry.width, static_cast<unsigned>(size));
        EXPECT_EQ(entry.height, static_cast<unsigned>(size));
        EXPECT_EQ(entry.bitsPerPixel, expected[index].bits);

        wxMemoryInputStream stream(group.data, group.size);
        wxICOHandler reader;
        wxImage image;
        ASSERT_TRUE(reader.LoadFile(&image, stream, false, index));
        const PngImage png = ReadPng((RESOURCES / ("vlm-" + std::to_string(size) + ".png")).string());
        ASSERT_EQ(image.GetWidth(), size);
        ASSERT_EQ(image.GetHeight(), size);
        EXPECT_EQ(image.HasAlpha(), expected[index].bits == 32);
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                const std::uint8_t* pixel = &png.rgba[(y * size + x) * 4];
                const unsigned char alpha = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
                differing += image.GetRed(x, y) != pixel[0] || image.GetGreen(x, y) != pixel[1]
                             || image.GetBlue(x, y) != pixel[2] || alpha != pixel[3] || image.IsTransparent(x, y);
            }
        EXPECT_EQ(differing, 0) << "pixels unlike the PNG image";
    }
}

TEST(IconResource, ANameThatDoesNotResolveGivesNoIcons)
{
    EXPECT_TRUE(LoadIconResource("NO SUCH GROUP").IsEmpty());
}

} // namespace
