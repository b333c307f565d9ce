#include "support/animation.h"
#include "support/ball_picture.h"
#include "support/outer_frame.h"
#include "support/poll.h"
#include "support/promises.h"
#include "support/velmora_test.h"

#include <gtest/gtest.h>

namespace
{

struct Copy
{
    std::unique_ptr<ChildProcess> process;
    Window window = 0;
};

class TwoCopiesTest : public VelmoraTest
{
protected:
    void SetUp() override { StartDesktop(); }

    // Starts one more copy and returns once its window is on screen and the
    // program has put it in its place: the promised size, centred.
    void StartCopy(Copy& copy)
    {
        copy.process = Launch();
        std::optional<Window> found;
        ASSERT_TRUE(PollUntil([&] { return (found = client->FindWindowOf(copy.process->Pid())).has_value(); }))
            << "no window of process " << copy.process->Pid();
        copy.window = *found;
        ASSERT_TRUE(OuterFrameComesTo(*client, copy.window, PromisedOuterFrame(*client)));
    }

    void MoveTo(const Copy& copy, int x, int y)
    {
        client->Move(copy.window, x, y);
        ASSERT_TRUE(PollUntil([&] {
            const Rect area = client->Geometry(copy.window);
            return area.x == x && area.y == y;
        }));
    }

    Image CanvasOf(const Copy& copy) { return client->CaptureWindow(copy.window); }

    std::optional<promised::DrawMode> DrawModeOf(const Copy& copy)
    {
        const std::optional<PictureFit> fit = IdentifyPicture(CanvasOf(copy), BallVertices());
        return fit ? std::optional(fit->drawMode) : std::nullopt;
    }
};

// Two copies started side by side, as a user may start the program twice:
// each has a window of its own that animates, keys typed at one leave the
// other alone, and closing one leaves the other running.
TEST_F(TwoCopiesTest, HaveIndependentWindowsThatBothAnimate)
{
    Copy first;
    Copy second;
    ASSERT_NO_FATAL_FAILURE(StartCopy(first));
    ASSERT_NO_FATAL_FAILURE(StartCopy(second));
    ASSERT_NO_FATAL_FAILURE(MoveTo(first, 100, 200));
    ASSERT_NO_FATAL_FAILURE(MoveTo(second, 600, 200));
    EXPECT_TRUE(IsAnimating([&] { return CanvasOf(first); }));
    EXPECT_TRUE(IsAnimating([&] { return CanvasOf(second); }));

    client->Activate(second.window);
    ASSERT_TRUE(PollUntil([&] { return client->HasKeyboardFocus(second.window); }));
    // One press, so that the wait cannot end at a mode passed on the way.
    client->PressKey("space");
    EXPECT_TRUE(PollUntil([&] { return DrawModeOf(second) == promised::DrawModeAfterPresses(1); }));
    EXPECT_EQ(DrawModeOf(first), promised::DrawModeAfterPresses(0));

    client->Close(first.window);
    EXPECT_EQ(first.process->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_TRUE(second.process->IsRunning());
    EXPECT_TRUE(IsAnimating([&] { return CanvasOf(second); }));
    client->Close(second.window);
    EXPECT_EQ(second.process->WaitForExit(std::chrono::seconds(5)), 0);
}

} // namespace
