#include "shown_sphere_frame.h"

#include "support/promises.h"

#include <memory>

namespace
{

using SphereFrameTest = ShownSphereFrame;

// The redraw timer as its own ticks show it, delivered by the main loop.
TEST_F(SphereFrameTest, TheRedrawTimerRunsContinuouslyEveryTenMilliseconds)
{
    struct Timer
    {
        bool ticked = false;
        int interval = 0;
        bool oneShot = true;
        bool running = false;
    };
    // Shared with the handler, which lives as long as the frame.
    const auto seen = std::make_shared<Timer>();
    frame->Bind(wxEVT_TIMER, [seen](wxTimerEvent& event) {
        const wxTimer& timer = event.GetTimer();
        *seen = {true, timer.GetInterval(), timer.IsOneShot(), timer.IsRunning()};
        event.Skip();
    });
    ASSERT_TRUE(ProcessEventsUntil([&] { return seen->ticked; })) << "the redraw timer never ticked";
    EXPECT_TRUE(seen->running);
    EXPECT_EQ(seen->interval, promised::TIMER_INTERVAL.count());
    EXPECT_FALSE(seen->oneShot);
}

// A tick has its repaint served right away, rather than left to the
// toolkit's frame clock: during the tick, or in the idle time right after
// it where the frame before outlasted the redraw interval (FramePacing says
// when). That repaint renders exactly one frame, without any erase request.
TEST_F(SphereFrameTest, EveryTickPaintsAndRendersOneFrameRightAwayWithoutErasing)
{
    ASSERT_NO_FATAL_FAILURE(ExpectOneFramePerTick(20));
    EXPECT_EQ(counter.erases, 0);
}

// The redraw timer's ticks and the window system's own paints all go through
// the frame's paint handler, and each paint draws exactly one frame: the
// ball's turn counts the paints, none skipped and none extra.
TEST_F(SphereFrameTest, DrawsOneFrameForEveryPaintOfTheWindow)
{
    EXPECT_TRUE(ProcessEventsUntil([&] { return counter.paints >= 60; }));
    EXPECT_EQ(TurnOfLastFrame(), promised::TurnAfterFrames(counter.paints));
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
// window. Only a crash, or the sanitizer build's report of a use after free,
// can fail this test: the main loop runs on for several ticks' time after
// the frame is destroyed, to give such a tick its chance.
TEST(SphereFrameLifetime, DestroyingTheAnimatingFrameNeitherCrashesNorTripsTheSanitizer)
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

    // A timer of the redraw interval, started after the frame's, ticks no
    // earlier than it.
    TickCounter counter;
    wxTimer timer(&counter);
    timer.Start(static_cast<int>(promised::TIMER_INTERVAL.count()));
    EXPECT_TRUE(ProcessEventsUntil([&] { return counter.ticks >= 5; }));
}

} // namespace
