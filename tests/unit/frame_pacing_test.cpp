#include "support/promises.h"

#include "app/frame_pacing.h"

#include <gtest/gtest.h>

namespace
{

using std::chrono::milliseconds;

TEST(FramePacing, ATickDrawsItsFrameAtOnceAfterAFrameWithinTheInterval)
{
    FramePacing pacing;
    EXPECT_TRUE(pacing.Tick());
    pacing.Drawn(promised::TIMER_INTERVAL - milliseconds(1));
    EXPECT_FALSE(pacing.Idle());
    EXPECT_TRUE(pacing.Tick());
}

// The tick after a frame that took the whole interval leaves its frame to
// the idle time; ticks that come before that merge into the same frame,
// and the idle time draws it once.
TEST(FramePacing, AfterAFrameThatOutlastedTheIntervalTheNextTicksFrameWaitsForTheIdleTime)
{
    FramePacing pacing;
    pacing.Drawn(promised::TIMER_INTERVAL);
    EXPECT_FALSE(pacing.Idle()) << "a frame without a tick";
    EXPECT_FALSE(pacing.Tick());
    EXPECT_FALSE(pacing.Tick());
    EXPECT_TRUE(pacing.Idle());
    pacing.Drawn(milliseconds(1));
    EXPECT_FALSE(pacing.Idle());
    EXPECT_TRUE(pacing.Tick());
}

} // namespace
