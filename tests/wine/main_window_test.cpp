#include "velmora_under_wine.h"

#include "support/fixed_size_check.h"
#include "support/poll.h"
#include "support/promises.h"

#include <gtest/gtest.h>

namespace
{

// velmora.exe under Wine and openbox, as a user of Wine on a Linux desktop
// starts it.
class MainWindowUnderWine : public VelmoraUnderWineTest
{
protected:
    void SetUp() override { StartDesktop(); }
};

// On Windows the frame's outer size, caption and borders included, is
// 300 x 300, centred on the screen. Under Wine with a window manager, the X
// window is the client area alone. Wine cuts its own caption and borders off
// the 300 x 300 and places the client area where Windows would. openbox then
// draws its own, thinner frame around it: 296 x 296 in all. So the test
// checks Wine's frame. The client area and the borders Wine took off it
// (left, right and bottom alike) make a 300 x 300 frame, centred on the
// screen.
TEST_F(MainWindowUnderWine, IsTitledVelmoraAndAsWineReckonsIt300x300CentredOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    EXPECT_EQ(client->Title(window), promised::TITLE);

    const Rect area = client->Geometry(window);
    const int size = promised::WINDOW_SIDE;
    const int border = (size - area.width) / 2;
    const int top = size - area.height - border;
    EXPECT_EQ(area.width + 2 * border, size) << "left and right borders differ";
    EXPECT_GT(border, 0);
    EXPECT_GT(top, border) << "no caption";
    EXPECT_EQ(area.x - border, (XServer::WIDTH - size) / 2);
    EXPECT_EQ(area.y - top, (XServer::HEIGHT - size) / 2);

    const FrameBorders extents = client->Extents(window).value_or(FrameBorders{0, 0, 0, 0});
    EXPECT_GT(extents.top, 0) << "the window manager gave the window no caption";
}

TEST_F(MainWindowUnderWine, CannotBeResizedOrMaximised)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ExpectFixedSizeWithoutResizeOrMaximise(*client, window);
}

TEST_F(MainWindowUnderWine, ClosingTheWindowEndsTheProgramWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    client->Close(window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(10)), 0);
    EXPECT_EQ(Errors(), "");
}

// Whatever it is started with, including the options Windows programs
// commonly take, the program shows the same window and keeps running.
TEST_F(MainWindowUnderWine, IgnoresItsCommandLine)
{
    const std::vector<std::vector<std::string>> commandLines = {
        {"/?"}, {"--help"}, {"-h"}, {"/display", "other"}, {"no-such-file.txt"}, {""}, {"\"quoted words\"", "\\"},
    };
    for (const auto& arguments : commandLines)
    {
        SCOPED_TRACE(testing::PrintToString(arguments));
        ASSERT_NO_FATAL_FAILURE(StartProgram(arguments));
        EXPECT_TRUE(program->IsRunning());
        EXPECT_EQ(client->Title(window), promised::TITLE);
        client->Close(window);
        EXPECT_EQ(program->WaitForExit(std::chrono::seconds(10)), 0);
        EXPECT_EQ(Errors(), "");
        PollUntil([&] { return !client->FindWindow(promised::TITLE); });
    }
}

} // namespace
