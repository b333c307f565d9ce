#include "main_window.h"

#include "support/animation.h"
#include "support/fixed_size_check.h"
#include "support/promises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace
{

// Each window manager with each pace: openbox publishes a window's frame as
// soon as it is asked, before the window is mapped; KWin only once it is
// mapped, and the toolkit never takes that frame in itself.
class MainWindowGeometryTest : public MainWindowTest,
                               public testing::WithParamInterface<std::tuple<WindowManagerKind, Pace>>
{
protected:
    void SetUp() override
    {
        StartDesktop(std::get<WindowManagerKind>(GetParam()));
        ASSERT_NO_FATAL_FAILURE(StartProgram({}, OptionsForPace(std::get<Pace>(GetParam()))));
    }
};

TEST_P(MainWindowGeometryTest, IsTitledVelmoraWithAnOuterSizeOf300x300CentredOnTheScreen)
{
    ASSERT_TRUE(OuterFrameComesTo(*client, window, PromisedOuterFrame(*client)));
    EXPECT_EQ(client->Title(window), promised::TITLE);
    EXPECT_GT(client->Extents(window)->top, 0) << "the window manager gave the window no caption";
}

TEST_P(MainWindowGeometryTest, KeepsItsOuterSizeAndPlaceWhenMinimisedAndRestored)
{
    ASSERT_TRUE(OuterFrameComesTo(*client, window, PromisedOuterFrame(*client)));
    client->Minimise(window);
    ASSERT_TRUE(PollUntil([&] { return client->IsMinimised(window); })) << "the window was not minimised";
    client->Activate(window);
    ASSERT_TRUE(PollUntil([&] { return !client->IsMinimised(window); })) << "the window was not restored";
    EXPECT_TRUE(OuterFrameComesTo(*client, window, PromisedOuterFrame(*client)));
}

TEST_P(MainWindowGeometryTest, CannotBeResizedOrMaximised)
{
    ASSERT_TRUE(OuterFrameComesTo(*client, window, PromisedOuterFrame(*client)));
    ExpectFixedSizeWithoutResizeOrMaximise(*client, window);
}

INSTANTIATE_TEST_SUITE_P(WindowManagerAndPace, MainWindowGeometryTest,
                         testing::Combine(testing::Values(WindowManagerKind::Openbox, WindowManagerKind::KWin),
                                          testing::Values(Pace::Full, Pace::FramesSlowerThanTheRedrawInterval)),
                         [](const testing::TestParamInfo<std::tuple<WindowManagerKind, Pace>>& info) {
                             return Name(std::get<WindowManagerKind>(info.param)) + PaceName(std::get<Pace>(info.param));
                         });

TEST_F(MainWindowTest, ShowsTheRoundBallTurning)
{
    StartDesktop();
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(OuterFrameComesTo(*client, window, PromisedOuterFrame(*client)));
    EXPECT_TRUE(IsAnimating([&] { return Canvas(); })) << "the picture does not move";
    EXPECT_TRUE(ShowsTheRoundBall());
}

// On a screen scaled by GDK, the window is 300 x 300 of the toolkit's
// pixels: 600 x 600 of the screen's, centred in the work area. The window
// manager's borders are in the screen's pixels. Each odd border leaves the
// outer size a pixel off, and an odd work area leaves its centre a pixel
// off. The ball must fill the canvas's square rather than a corner of it.
// openbox and KWin publish the frame, in the screen's pixels. blackbox and
// ctwm 4.0 publish none; the window tree alone tells it, in the screen's
// pixels too.
class DoubleScaledTest : public MainWindowTest, public testing::WithParamInterface<WindowManagerKind>
{
};

TEST_P(DoubleScaledTest, HasAnOuterSizeOf600x600CentredAndShowsTheRoundBall)
{
    ChildProcess::Options options;
    options.environment["GDK_SCALE"] = "2";
    StartDesktop(GetParam());
    ASSERT_NO_FATAL_FAILURE(StartProgram({}, options));
    const int side = promised::WindowSideScaledTo(200);
    const Rect area = CentringArea(*client);
    Rect outer{};
    EXPECT_TRUE(PollUntil([&] {
        outer = client->OuterFrame(window);
        return std::abs(outer.width - side) <= 2 && std::abs(outer.height - side) <= 2
               && std::abs(outer.x - (area.x + (area.width - outer.width) / 2.0)) <= 2
               && std::abs(outer.y - (area.y + (area.height - outer.height) / 2.0)) <= 2;
    })) << "outer frame " << outer.width << "x" << outer.height << " at " << outer.x << "," << outer.y;
    EXPECT_TRUE(ShowsTheRoundBall());
}

INSTANTIATE_TEST_SUITE_P(WindowManager, DoubleScaledTest,
                         testing::Values(WindowManagerKind::Openbox, WindowManagerKind::KWin,
                                         WindowManagerKind::Blackbox, WindowManagerKind::Ctwm),
                         [](const testing::TestParamInfo<WindowManagerKind>& info) { return Name(info.param); });

} // namespace
