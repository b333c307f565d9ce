// The simulated window manager, set to the habits of a recorded one, does
// to the window what the recorded one did: driven by what the user did in a
// recording, the window ends where it ended, and the placement asks for the
// same moves and states. The resizes it asks for are not compared: before
// the window is mapped the toolkit sizes it by guesses of its own, which
// the simulation does not copy.
#include "simulated_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace
{

// What the placement asked for, but the resizes.
std::vector<PlacementAction> AskedBesidesResizes(const std::vector<RecordedStep>& steps)
{
    std::vector<PlacementAction> asked;
    for (const RecordedStep& step : steps)
        if (const auto* action = std::get_if<PlacementAction>(&step); action && !std::holds_alternative<Resize>(*action))
            asked.push_back(*action);
    return asked;
}

// The habits of the window manager a recording was made under: the longest
// of their names its own name starts with.
const WindowManagerHabits* HabitsOf(const PlacementRecording& recording)
{
    const NamedHabits* found = nullptr;
    for (const NamedHabits& named : RecordedHabits())
        if (recording.name.rfind(named.name, 0) == 0 && (!found || named.name.size() > found->name.size()))
            found = &named;
    return found ? &found->habits : nullptr;
}

class SimulatedHabits : public testing::TestWithParam<PlacementRecording>
{
};

TEST_P(SimulatedHabits, DoWhatTheRecordedWindowManagerDid)
{
    const PlacementRecording& recording = GetParam();
    const WindowManagerHabits* habits = HabitsOf(recording);
    ASSERT_NE(habits, nullptr) << "no habits for " << recording.name;
    SimulatedDesktop desktop(*habits);
    for (const RecordedStep& step : recording.steps)
        if (const auto* act = std::get_if<UserAct>(&step))
            desktop.Do(*act);
    const PlacementRecording replayed = desktop.Transcript(recording.name);
    EXPECT_EQ(replayed.ends, recording.ends) << replayed;
    EXPECT_EQ(AskedBesidesResizes(replayed.steps), AskedBesidesResizes(recording.steps)) << replayed;
    EXPECT_TRUE(desktop.Faults().empty());
}

// The recordings of real window managers; the table also keeps rows the
// property tests found, which are the simulation's own.
std::vector<PlacementRecording> RecordedUnderRealWindowManagers()
{
    std::vector<PlacementRecording> recorded;
    for (const PlacementRecording& recording : PlacementRecordings())
        if (recording.name.rfind("Simulated", 0) != 0)
            recorded.push_back(recording);
    return recorded;
}

INSTANTIATE_TEST_SUITE_P(RecordedWindowManagers, SimulatedHabits, testing::ValuesIn(RecordedUnderRealWindowManagers()),
                         [](const testing::TestParamInfo<PlacementRecording>& info) { return info.param.name; });

} // namespace
