#include "process_usage.h"
#include "soak_duration.h"
#include "x_resources.h"

#include "support/poll.h"
#include "support/promises.h"
#include "support/velmora_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

// Long enough for every draw mode to have been drawn a while and for the
// toolkit and Mesa to have made what they make once.
constexpr std::chrono::seconds WARM_UP(10);
constexpr std::chrono::seconds START_PICTURES(3);
constexpr std::chrono::seconds MODE_CYCLE(2);
constexpr long RESIDENT_GROWTH_LIMIT_KB = 1024;

std::uint64_t Fingerprint(const Image& image)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const Rgb& p : image.pixels)
        for (int channel : {p.r, p.g, p.b})
            hash = (hash ^ static_cast<std::uint64_t>(channel)) * 1099511628211ULL;
    return hash;
}

std::string Describe(const ResourceCounts& counts)
{
    std::string text;
    for (const auto& [type, count] : counts)
        text += (text.empty() ? "" : ", ") + type + " " + std::to_string(count);
    return text;
}

struct Holdings
{
    long residentKb;
    int descriptors;
    ResourceCounts resources;
};

class SoakTest : public VelmoraTest
{
protected:
    Holdings Now()
    {
        return {ResidentKilobytes(program->Pid()), OpenDescriptors(program->Pid()),
                ClientResources(desktop->Display(), window)};
    }

    // Every draw mode once and back to the line strip.
    void CycleDrawModes()
    {
        for (int i = 0; i < promised::DRAW_MODE_CYCLE_LENGTH; ++i)
            client->PressKey("space");
    }

    // Animates until the time is up, cycling the draw modes as it goes.
    void AnimateFor(Clock::duration duration)
    {
        const Clock::time_point end = Clock::now() + duration;
        while (Clock::now() < end)
        {
            CycleDrawModes();
            std::this_thread::sleep_until(std::min(end, Clock::now() + MODE_CYCLE));
            ASSERT_TRUE(program->IsRunning());
        }
    }
};

// The program animating for a long while, its draw modes cycled every two
// seconds: afterwards it holds what it held after its warm-up, and its
// picture is one it showed at the start, so the turn has not drifted.
TEST_F(SoakTest, HoldsNoMoreThanAfterWarmUpAndShowsTheSamePictures)
{
    StartDesktop();
    ChildProcess::Options options;
    // glibc raises its threshold for serving large blocks by mmap to the
    // largest such block freed so far. From then on it keeps blocks of that
    // size in the heap. That makes a one-time step of about 1 MB, minutes
    // into the run: the allocator's policy, not a leak. With the threshold
    // held at its default (128 KiB), resident memory grows only by what the
    // program really keeps.
    options.environment["MALLOC_MMAP_THRESHOLD_"] = "131072";
    ASSERT_NO_FATAL_FAILURE(StartProgram({}, options));
    client->Activate(window);
    ASSERT_TRUE(PollUntil([&] { return client->HasKeyboardFocus(window); }));

    ASSERT_NO_FATAL_FAILURE(AnimateFor(WARM_UP));

    // The turn advances a degree a frame, faster than the screen is read,
    // so this gathers pictures at scattered angles of the line strip.
    std::set<std::uint64_t> startPictures;
    const Clock::time_point startEnd = Clock::now() + START_PICTURES;
    while (Clock::now() < startEnd)
        startPictures.insert(Fingerprint(Canvas()));
    ASSERT_GE(startPictures.size(), 20u) << "the ball hardly turns";

    const Holdings before = Now();
    ASSERT_NO_FATAL_FAILURE(AnimateFor(SoakDuration() - WARM_UP - START_PICTURES));
    EXPECT_TRUE(PollUntil([&] { return startPictures.count(Fingerprint(Canvas())) > 0; }))
        << "no picture at the end is one of the " << startPictures.size() << " taken at the start";

    Holdings after = Now();
    // Descriptors and X resources may be in use for a moment during a frame.
    PollUntil([&] { return (after = Now()).descriptors == before.descriptors && after.resources == before.resources; },
              std::chrono::seconds(5));
    EXPECT_LT(after.residentKb - before.residentKb, RESIDENT_GROWTH_LIMIT_KB);
    EXPECT_EQ(after.descriptors, before.descriptors);
    EXPECT_FALSE(before.resources.empty()) << "the X server reports no resources";
    EXPECT_EQ(after.resources, before.resources);

    std::cout << "Animated " << SoakDuration().count() << " s, measured from the end of a " << WARM_UP.count()
              << " s warm-up\n"
              << "  pictures: the last one equals one of " << startPictures.size() << " taken at the start\n"
              << "  resident memory: " << before.residentKb << " kB -> " << after.residentKb << " kB\n"
              << "  open descriptors: " << before.descriptors << " -> " << after.descriptors << "\n"
              << "  X resources before: " << Describe(before.resources) << "\n"
              << "  X resources after:  " << Describe(after.resources) << "\n";

    client->Close(window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(Errors(), "");
}

} // namespace
