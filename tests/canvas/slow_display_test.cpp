// In this test program every buffer swap takes 25 ms, two and a half redraw
// intervals, as on a slow GPU or a remote display: the slow swap is linked
// into it. So every frame outlasts the tick that asked for it.
#include "shown_sphere_frame.h"

namespace
{

using SlowDisplay = ShownSphereFrame;

// Every tick gets its frame, drawn in the idle time right after the tick,
// not one frame every other tick.
TEST_F(SlowDisplay, EveryTickGetsItsFrameThoughEveryFrameOutlastsTheRedrawInterval)
{
    ASSERT_NO_FATAL_FAILURE(ExpectOneFramePerTick(12));
    EXPECT_EQ(counter.erases, 0);
}

// A tick draws nothing itself while frames outlast the interval: its frame
// waits for the idle time. Ticks that come meanwhile merge into it, and
// without a tick there is no frame.
TEST_F(SlowDisplay, TicksThatComeWhileAFrameWaitsForIdleTimeMergeIntoIt)
{
    Tick();
    Idle();
    const int paints = counter.paints;
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(counter.paints, paints) << "a tick drew a frame before the main loop went idle";
    Idle();
    EXPECT_EQ(counter.paints, paints + 1);
    Idle();
    EXPECT_EQ(counter.paints, paints + 1) << "a frame without a tick";
}

} // namespace
