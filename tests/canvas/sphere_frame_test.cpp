#include "shown_sphere_frame.h"

namespace
{

using SphereFrameTest = ShownSphereFrame;

TEST_F(SphereFrameTest, TheRedrawTimerRunsContinuouslyEveryTenMilliseconds)
{
    const wxTimer& timer = frame->GetRedrawTimer();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.GetInterval(), 10);
    EXPECT_FALSE(timer.IsOneShot());
    EXPECT_EQ(timer.GetId(), ID_REDRAW_TIMER);
    EXPECT_EQ(timer.GetOwner(), frame);
}

// A tick has its repaint served at once, rather than left to the toolkit's
// frame clock, and that repaint renders exactly one frame without any erase
// request. The tick serves it itself; only after a frame that outlasted the
// redraw interval does it leave it to the idle time that follows it.
TEST_F(SphereFrameTest, EveryTickPaintsAndRendersOneFrameAtOnceWithoutErasing)
{
    for (int n = 0; n < 20; ++n)
    {
        SCOPED_TRACE(testing::Message() << "tick " << n);
        const int paints = counter.paints;
        const int turn = TurnOfLastFrame();
        Tick();
        if (counter.paints == paints)
            Idle();
        ASSERT_EQ(counter.paints, paints + 1) << "the tick's repaint waits for the toolkit";
        ASSERT_EQ(TurnOfLastFrame(), (turn + 1) % 360) << "the paint did not render exactly one frame";
    }
    EXPECT_EQ(counter.erases, 0);
}

// The redraw timer's ticks and the window system's own paints all go through
// the frame's paint handler, and each paint draws exactly one frame: the
// ball's turn counts the paints, none skipped and none extra.
TEST_F(SphereFrameTest, DrawsOneFrameForEveryPaintOfTheWindow)
{
    EXPECT_TRUE(ProcessEventsUntil([&] { return counter.paints >= 60; }));
    EXPECT_EQ(TurnOfLastFrame(), (counter.paints + 1) % 360);
    EXPECT_EQ(counter.erases, 0);
}

// Counts the ticks of a timer of the test's own.
class TickCounter : public wxEvtHandler
{
public:
    TickCounter() { Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ++ticks; }); }

    int ticks = 0;
};

// Once the frame is gone, its redraw timer must not tick into the freed
// window: the sanitizer build reports any such tick, and without it the
// tick calls into freed memory.
TEST(SphereFrameLifetime, NoTickReachesTheFrameAfterItIsDestroyed)
{
    SphereFrame* frame = new SphereFrame();
    frame->Show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return frame->GetCanvas()->IsGLInitialised(); }));
    bool destroyed = false;
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        destroyed = event.GetEventObject() == frame;
        event.Skip();
    });
    frame->Destroy();
    ASSERT_TRUE(ProcessEventsUntil([&] { return destroyed; }));

    // A timer of the same interval, started later, ticks no earlier.
    TickCounter counter;
    wxTimer timer(&counter);
    timer.Start(10);
    EXPECT_TRUE(ProcessEventsUntil([&] { return counter.ticks >= 5; }));
}

} // namespace
