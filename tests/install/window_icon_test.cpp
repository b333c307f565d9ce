/*
 * Reads the icons back from the window's _NET_WM_ICON property and compares them with the PNG
 * files in resources/. The normal program must set each promised size once with the file's pixels;
 * one built without the icons must run without output and show none of those images. SetUp starts
 * the desktop, which has to be there before either test starts its program.
 */
#include "support/animation.h"
#include "support/file_bytes.h"
#include "support/poll.h"
#include "support/promises.h"
#include "support/temporary_directory.h"
#include "support/velmora_test.h"
#include "support/window_icons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

const std::filesystem::path RESOURCES = VELMORA_RESOURCES_DIR;

// The pixels of the icon group's image of this size; none for other sizes.
std::vector<std::uint32_t> IconGroupImage(int size)
{
    const std::filesystem::path path = RESOURCES / ("vlm-" + std::to_string(size) + ".png");
    return std::filesystem::exists(path) ? PngArgb(path.string()) : std::vector<std::uint32_t>{};
}

// The program under openbox, as the window manager sees its icon.
class WindowIconTest : public VelmoraTest
{
protected:
    void SetUp() override { StartDesktop(); }
};

TEST_F(WindowIconTest, TheWindowManagerGetsEveryImageOfTheIconGroup)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());

    std::vector<WindowIcon> icons;
    // The property may appear later than the window, so it is read again until it holds an icon;
    // the last reading stays in icons for the checks below.
    ASSERT_TRUE(PollUntil([&] {
        icons = ParseWindowIcons(client->Cardinals(window, "_NET_WM_ICON"));
        return !icons.empty();
    })) << "the window has no _NET_WM_ICON";

    std::vector<int> sizes;
    for (const WindowIcon& icon : icons)
    {
        // The image is looked up by width alone, so the icon must be square.
        ASSERT_EQ(icon.width, icon.height);
        sizes.push_back(icon.width);
        EXPECT_TRUE(icon.argb == IconGroupImage(icon.width))
            << "the " << icon.width << " px icon is not the image in resources/";
    }
    std::vector<int> promisedSizes;
    for (const promised::IconImage& image : promised::ICON_IMAGES)
        promisedSizes.push_back(image.size);
    // The order in the property does not matter, but a size missing, added or given twice fails.
    EXPECT_THAT(sizes, testing::UnorderedElementsAreArray(promisedSizes));
}

TEST_F(WindowIconTest, BuiltWithoutTheIconGroupTheProgramRunsSilentlyWithTheDefaultIcon)
{
    TemporaryDirectory files;
    ChildProcess::Options options;
    options.standardOutput = (files.Path() / "output").string();
    ASSERT_NO_FATAL_FAILURE(StartOtherProgram({VELMORA_WITHOUT_ICON}, options));
    EXPECT_TRUE(IsAnimating([&] { return Canvas(); })) << "the ball does not turn";

    // openbox writes its own default icon into the property of a window that
    // brings none.
    for (const WindowIcon& icon : ParseWindowIcons(client->Cardinals(window, "_NET_WM_ICON")))
        EXPECT_FALSE(icon.argb == IconGroupImage(icon.width)) << "the " << icon.width << " px icon is the program's";
    // Checked once the ball has been seen turning, so that the program's start is covered too.
    EXPECT_TRUE(program->IsRunning());
    EXPECT_EQ(FileBytes(files.Path() / "output"), "");
    EXPECT_EQ(Errors(), "");
}

} // namespace
