#include "support/file_bytes.h"
#include "support/poll.h"
#include "support/temporary_directory.h"
#include "support/velmora.h"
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
class WindowIconTest : public testing::Test
{
protected:
    XServer server;
    WindowManager windowManager{server};
    XClient client{server.Display()};
};

TEST_F(WindowIconTest, TheWindowManagerGetsThe16_32And48PixelImagesOfTheIconGroup)
{
    std::unique_ptr<ChildProcess> program;
    Window window = 0;
    ASSERT_NO_FATAL_FAILURE(StartVelmoraAndWaitForWindow(server, client, program, window));

    std::vector<WindowIcon> icons;
    ASSERT_TRUE(PollUntil([&] {
        icons = ParseWindowIcons(client.Cardinals(window, "_NET_WM_ICON"));
        return !icons.empty();
    })) << "the window has no _NET_WM_ICON";

    std::vector<int> sizes;
    for (const WindowIcon& icon : icons)
    {
        ASSERT_EQ(icon.width, icon.height);
        sizes.push_back(icon.width);
        EXPECT_TRUE(icon.argb == IconGroupImage(icon.width))
            << "the " << icon.width << " px icon is not the image in resources/";
    }
    EXPECT_THAT(sizes, testing::UnorderedElementsAre(16, 32, 48));
}

TEST_F(WindowIconTest, BuiltWithoutTheIconGroupTheProgramRunsSilentlyWithTheDefaultIcon)
{
    TemporaryDirectory files;
    ChildProcess::Options options;
    options.environment["DISPLAY"] = server.Display();
    options.standardOutput = (files.Path() / "output").string();
    options.standardError = (files.Path() / "errors").string();
    ChildProcess program({VELMORA_WITHOUT_ICON}, options);

    Window window = 0;
    ASSERT_NO_FATAL_FAILURE(WaitForMainWindow(client, window));
    EXPECT_TRUE(IsAnimating(client, window)) << "the ball does not turn";

    // openbox writes its own default icon into the property of a window that
    // brings none.
    for (const WindowIcon& icon : ParseWindowIcons(client.Cardinals(window, "_NET_WM_ICON")))
        EXPECT_FALSE(icon.argb == IconGroupImage(icon.width)) << "the " << icon.width << " px icon is the program's";
    EXPECT_TRUE(program.IsRunning());
    EXPECT_EQ(FileBytes(files.Path() / "output"), "");
    EXPECT_EQ(FileBytes(files.Path() / "errors"), "");
}

} // namespace
