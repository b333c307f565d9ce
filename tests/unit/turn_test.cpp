#include "canvas/turn.h"

#include <gtest/gtest.h>

namespace
{

TEST(Turn, AfterTheNthFrameTheBallIsTurnedNPlusOneDegrees)
{
    struct Case
    {
        long frames;
        int degrees;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {10, 11}, {358, 359}, {359, 0}, {360, 1}, {719, 0}, {3600 + 45, 46}};
    for (const Case& c : cases)
    {
        int degrees = INITIAL_TURN_DEGREES;
        for (long frame = 0; frame < c.frames; ++frame)
            degrees = NextTurnDegrees(degrees);
        EXPECT_EQ(degrees, c.degrees) << c.frames << " frames";
    }
}

// A window left running for years still shows the ball at the right angle:
// 2^31 + 1000 frames, past where a signed 32-bit frame counter would overflow.
TEST(Turn, StaysInItsRangeFarPastAnyCounterLimit)
{
    int degrees = INITIAL_TURN_DEGREES;
    const unsigned long long frames = (1ULL << 31) + 1000;
    for (unsigned long long frame = 0; frame < frames; ++frame)
    {
        degrees = NextTurnDegrees(degrees);
        if (degrees < 0 || degrees >= 360)
            FAIL() << "turn left its range at frame " << frame;
    }
    EXPECT_EQ(degrees, static_cast<int>((frames + 1) % 360));
}

} // namespace
