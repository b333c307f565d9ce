/*
 * Guards the program's icon from three sides: the tools that make it, the committed PNG files, and
 * the icon group built into the program. The table ICON_IMAGES ties them together, giving the size
 * and depth that the file names, the pixel checks and the group's entries are held to. The first
 * test reruns the tools and compares bytes, the second judges each PNG by its pixels, and the
 * third decodes the built-in group and compares it with those PNGs. The tests share no mutable
 * state, so they can run in any order.
 */
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/ico_directory.h"
#include "support/png_image.h"
#include "support/promises.h"
#include "support/temporary_directory.h"

#include "resources/icon_registry.h"
#include "resources/icon_resource.h"

#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/mstream.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

namespace promised
{

// How GoogleTest shows an image of the group.
void PrintTo(const IconImage& image, std::ostream* out)
{
    *out << image.size << " px";
}

} // namespace promised

namespace
{

const std::filesystem::path RESOURCES = VELMORA_RESOURCES_DIR;

// A size of 48 gives vlm-48.png, so a size must occur only once in the table for each image to
// have its own file.
std::string ImageName(const promised::IconImage& image)
{
    return "vlm-" + std::to_string(image.size) + ".png";
}

TEST(IconImages, MakingThemAgainWritesTheCommittedFilesByteForByte)
{
    TemporaryDirectory output;
    ChildProcess maker({VELMORA_ICON_MAKER, output.Path().string()});
    ASSERT_EQ(maker.WaitForExit(std::chrono::seconds(60)), 0);
    // The assembler works in the directory the maker was given, so the maker must have ended with
    // code 0 first.
    ChildProcess assembler({(RESOURCES / "assemble-ico").string(), output.Path().string()});
    ASSERT_EQ(assembler.WaitForExit(std::chrono::seconds(60)), 0);

    std::vector<std::string> names{"vlm.ico"};
    for (const promised::IconImage& image : promised::ICON_IMAGES)
        names.push_back(ImageName(image));
    for (const std::string& name : names)
    {
        const std::string made = FileBytes(output.Path() / name);
        // Two empty strings compare equal, so without this check an empty pair would pass.
        EXPECT_FALSE(made.empty()) << name;
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
        EXPECT_TRUE(made == FileBytes(RESOURCES / name)) << name << " differs from the committed one";
    }
}

class IconImageFile : public testing::TestWithParam<promised::IconImage>
{
};

TEST_P(IconImageFile, IsABallOfColouredLinesOnAnOpaqueBlackSquare)
{
    const promised::IconImage format = GetParam();
    const PngImage image = ReadPng((RESOURCES / ImageName(format)).string());
    // These two stop the test on failure, because the loops below index the pixels by format.size.
    ASSERT_EQ(image.width, format.size);
    ASSERT_EQ(image.height, format.size);
    EXPECT_EQ(image.bitDepth, 8);
    // The mask of a 24-bit image is made from the image's alpha when the
    // .ico is assembled: an RGB image, with no alpha, is opaque all over.
    EXPECT_EQ(image.colourType, format.bitsPerPixel == 32 ? PNG_COLOUR_TYPE_RGBA : PNG_COLOUR_TYPE_RGB);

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
            // Distances run from the middle of the pixel, hence the half. At size 16 the centre is
            // 8, so pixel 0,0 gives 7.5² + 7.5² = 112.5, above the limit of 9² = 81, and must be
            // black. The extra 1 in the radius leaves room for a soft edge.
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            EXPECT_LE(dx * dx + dy * dy, (centre + 1) * (centre + 1)) << "lit outside the ball at " << x << "," << y;
            ++lit;
            // Ties go to the earlier channel: equal red and green count as red, and so does grey.
            const int strongest = pixel[0] >= pixel[1] && pixel[0] >= pixel[2] ? 0 : pixel[1] >= pixel[2] ? 1 : 2;
            ++dominant[strongest];
        }

    // This also covers an all-black image, for which the channel checks below would pass with 0 >=
    // 0.
    EXPECT_GE(lit, format.size * format.size / 3) << "the ball is too small";
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_GE(dominant[channel], lit / 10) << "too few pixels lean to channel " << channel;
}

// GoogleTest needs unique names of letters, digits and underscores here, which a size followed by
// px satisfies.
INSTANTIATE_TEST_SUITE_P(Sizes, IconImageFile, testing::ValuesIn(promised::ICON_IMAGES),
                         [](const testing::TestParamInfo<promised::IconImage>& info) {
                             return std::to_string(info.param.size) + "px";
                         });

// The group as the program has it built in, read back: its directory says
// each image's size and depth, and each image decodes to the pixels of the
// committed PNG file of its size.
TEST(IconGroup, HoldsEachImageAtItsSizeAndDepth)
{
    const IconGroupBytes group = FindIconGroup("VLM");
    ASSERT_NE(group.data, nullptr) << "no icon group VLM is built in";
    const IcoDirectory directory = ReadIcoDirectory(std::string(reinterpret_cast<const char*>(group.data), group.size));
    EXPECT_EQ(directory.type, 1u) << "not an icon file";
    // The loop uses one index for both lists, so their lengths must match and the entries must
    // stand in the table's order.
    ASSERT_EQ(directory.entries.size(), std::size(promised::ICON_IMAGES));

    for (int index = 0; index < static_cast<int>(std::size(promised::ICON_IMAGES)); ++index)
    {
        const int size = promised::ICON_IMAGES[index].size;
        const unsigned bits = promised::ICON_IMAGES[index].bitsPerPixel;
        SCOPED_TRACE(testing::Message() << size << " px");
        const IcoEntry& entry = directory.entries[index];
        EXPECT_EQ(entry.width, static_cast<unsigned>(size));
        EXPECT_EQ(entry.height, static_cast<unsigned>(size));
        EXPECT_EQ(entry.bitsPerPixel, bits);

        // Each pass opens a fresh stream, so decoding starts at the head of the group; the index
        // then picks the image.
        wxMemoryInputStream stream(group.data, group.size);
        wxICOHandler reader;
        wxImage image;
        ASSERT_TRUE(reader.LoadFile(&image, stream, false, index));
        const PngImage png = ReadPng((RESOURCES / ImageName(promised::ICON_IMAGES[index])).string());
        ASSERT_EQ(image.GetWidth(), size);
        ASSERT_EQ(image.GetHeight(), size);
        EXPECT_EQ(image.HasAlpha(), bits == 32);
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                const std::uint8_t* pixel = &png.rgba[(y * size + x) * 4];
                // GetAlpha may be called only when the image has an alpha channel; without one the
                // pixel counts as opaque.
                const unsigned char alpha = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
                // The whole condition adds 0 or 1, so a pixel wrong in several ways counts once.
                // IsTransparent also catches a pixel hidden by a mask, which the alpha comparison
                // would miss.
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
