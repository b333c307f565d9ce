#include "velmora_under_wine.h"

#include "install/window_icons.h"
#include "support/poll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{

const std::filesystem::path RESOURCES = VELMORA_RESOURCES_DIR;

// A Windows window has two icons, the big one and the small one, which the
// program takes from the icon group at the system's two icon sizes, 32 and
// 16 pixels; the 48 pixel image is there for the shell to show the file
// with. Wine hands those two to the window manager.
TEST(WindowIconUnderWine, TheWindowManagerGetsThe16And32PixelImagesOfTheIconGroup)
{
    XServer server;
    WindowManager windowManager{server};
    XClient client{server.Display()};
    WineServer wine;
    const std::unique_ptr<ChildProcess> program = StartVelmoraUnderWine(server, wine);
    const std::optional<Window> window = WaitForMainWindowUnderWine(client);
    ASSERT_TRUE(window) << "the main window did not appear";

    std::vector<WindowIcon> icons;
    ASSERT_TRUE(PollUntil([&] {
        icons = ParseWindowIcons(client.Cardinals(*window, "_NET_WM_ICON"));
        return icons.size() >= 2;
    })) << "the window has not got two icons";

    std::vector<int> sizes;
    for (const WindowIcon& icon : icons)
    {
        ASSERT_EQ(icon.width, icon.height);
        sizes.push_back(icon.width);
        const std::filesystem::path image = RESOURCES / ("vlm-" + std::to_string(icon.width) + ".png");
        ASSERT_TRUE(std::filesystem::exists(image)) << "a " << icon.width << " px icon";
        EXPECT_TRUE(icon.argb == PngArgb(image.string()))
            << "the " << icon.width << " px icon is not the image in resources/";
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 32}));
}

} // namespace
