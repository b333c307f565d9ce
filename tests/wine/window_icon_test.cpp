#include "velmora_under_wine.h"
#include "wine_gl_window.h"

#include "support/ball_picture.h"
#include "support/file_bytes.h"
#include "support/poll.h"
#include "support/promises.h"
#include "support/temporary_directory.h"
#include "support/vertex_fit.h"
#include "support/window_icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{

const std::filesystem::path RESOURCES = VELMORA_RESOURCES_DIR;

// A Windows window has two icons, a small one and a big one. The program
// takes them from the icon group at the system's icon sizes, 16 and 32
// pixels. Those are the promised images but the largest, which is there for
// the shell to show the file with. Wine hands the two to the window manager.
class WindowIconUnderWine : public VelmoraUnderWineTest
{
protected:
    void SetUp() override { StartDesktop(); }
};

TEST_F(WindowIconUnderWine, TheWindowManagerGetsTheIconGroupsImagesButTheLargest)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());

    std::vector<WindowIcon> icons;
    ASSERT_TRUE(PollUntil([&] {
        icons = ParseWindowIcons(client->Cardinals(window, "_NET_WM_ICON"));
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
    std::vector<int> windowSizes;
    for (const promised::IconImage& image : promised::ICON_IMAGES)
        windowSizes.push_back(image.size);
    windowSizes.pop_back();
    EXPECT_EQ(sizes, windowSizes);
}

// Where the executable has no icon group of that name, the window keeps the
// platform's default icon, and the program says nothing: no output and no
// message box.
TEST_F(WindowIconUnderWine, BuiltWithoutTheIconGroupTheProgramRunsSilentlyWithTheDefaultIcon)
{
    WineGLWindow canvas(desktop->Display());
    TemporaryDirectory files;
    ChildProcess::Options options;
    options.standardOutput = (files.Path() / "output").string();
    wine.AddTo(options);
    ASSERT_NO_FATAL_FAILURE(StartOtherProgram({VELMORA_WINE, VELMORA_WITHOUT_ICON_EXE}, options));

    // A message box would be up long before the ball has turned a quarter.
    const Rect area = client->Geometry(window);
    ASSERT_TRUE(PollUntil([&] { return canvas.Find(area.width, area.height); })) << "no OpenGL window";
    const VertexTable& table = BallVertices();
    const int firstTurn = BestFittingTurn(canvas.Capture(), table);
    EXPECT_TRUE(PollUntil([&] {
        const int turnedOn = (BestFittingTurn(canvas.Capture(), table) - firstTurn + 360) % 360;
        return turnedOn >= 90 && turnedOn < 180;
    })) << "the ball does not turn";
    for (Window shown : client->ManagedWindows())
        EXPECT_EQ(shown, window) << "the program also shows \"" << client->Title(shown) << "\"";

    for (const WindowIcon& icon : ParseWindowIcons(client->Cardinals(window, "_NET_WM_ICON")))
    {
        const std::filesystem::path image = RESOURCES / ("vlm-" + std::to_string(icon.width) + ".png");
        EXPECT_FALSE(std::filesystem::exists(image) && icon.argb == PngArgb(image.string()))
            << "the " << icon.width << " px icon is the program's";
    }
    EXPECT_TRUE(program->IsRunning());
    EXPECT_EQ(FileBytes(files.Path() / "output"), "");
    EXPECT_EQ(Errors(), "");
}

} // namespace
