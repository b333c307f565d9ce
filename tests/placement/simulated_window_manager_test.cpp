// The simulated window manager, set to the habits of a recorded one, does
// to the window what the recorded one did. Driven by what the user did in a
// recording, it makes the program's event source tell the placement the
// same events from the map on, the placement answers the same, and the
// window ends where it ended. Before the map, the toolkit sizes the window
// by guesses of its own, which the simulation copies only in part.
#include "simulated_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>

namespace
{

// What happened from the window's map on, a line each as the table writes
// it: the events the placement was told, with what the user did between
// them, or the placement's answers. A habit copies what a window manager
// does, not each step it takes on the way: the places and sizes it gives
// the window between the user's acts are left out, and so are the events
// that depend on how fast it goes (when the program caught up with the X
// server, the work area it read when it came to a change of the screen).
// A line the same as the one before it says nothing new, and is left out
// too. So is a frame told right before another, with the program not caught
// up between them: the program reads the frame when it comes to the event,
// and a slower one reads the second frame for both (awesome publishes none
// first). The states, the frames, the answers and where the window ends
// stay.
std::vector<std::string> FromTheMapOn(const std::vector<RecordedStep>& steps, bool answers)
{
    const auto mapped = std::find_if(steps.begin(), steps.end(), [](const RecordedStep& step) {
        const auto* fact = std::get_if<WindowFact>(&step);
        return fact && std::holds_alternative<WindowMapped>(*fact);
    });
    std::vector<std::string> lines;
    bool lastIsAFrameNotCaughtUpWith = false;
    for (auto step = mapped; step != steps.end(); ++step)
    {
        std::ostringstream line;
        const auto* event = std::get_if<PlacementEvent>(&*step);
        const auto* action = std::get_if<PlacementAction>(&*step);
        const auto* act = std::get_if<UserAct>(&*step);
        const bool frame = event && std::holds_alternative<Framed>(*event);
        if (event && std::holds_alternative<ProgramCaughtUp>(*event))
            lastIsAFrameNotCaughtUpWith = false;
        if (answers && action)
            line << *action;
        else if (!answers && event && !std::holds_alternative<ProgramCaughtUp>(*event)
                 && !std::holds_alternative<WorkAreaChanged>(*event) && !std::holds_alternative<Configured>(*event))
            line << *event;
        else if (!answers && act)
            line << *act;
        else
            continue;
        if (frame && lastIsAFrameNotCaughtUpWith)
            lines.pop_back();
        const bool saysSomethingNew = lines.empty() || lines.back() != line.str();
        if (saysSomethingNew)
            lines.push_back(line.str());
        lastIsAFrameNotCaughtUpWith = frame && saysSomethingNew;
    }
    return lines;
}

// The habits of the window manager a recording was made under: the longest
// of their names its own name starts with.
const WindowManagerHabits* HabitsOf(const PlacementRecording& recording)
{
    const NamedHabits* found = nullptr;
    for (const NamedHabits& named : RecordedHabits())
        if (RecordedUnder(recording, named.name) && (!found || named.name.size() > found->name.size()))
            found = &named;
    return found ? &found->habits : nullptr;
}

// Those habits on the screen the recording started on: a large one where
// the screen then changes size.
WindowManagerHabits OnTheRecordedScreen(WindowManagerHabits habits, const PlacementRecording& recording)
{
    for (const RecordedStep& step : recording.steps)
        if (const auto* fact = std::get_if<WindowFact>(&step))
            if (const auto* shows = std::get_if<ProgramShows>(fact))
            {
                const Size screen{shows->monitor.width * habits.scale, shows->monitor.height * habits.scale};
                habits.workArea = WorkAreaOn(habits, screen);
                habits.screen = screen;
                break;
            }
    return habits;
}

class SimulatedHabits : public testing::TestWithParam<PlacementRecording>
{
};

TEST_P(SimulatedHabits, DoWhatTheRecordedWindowManagerDid)
{
    const PlacementRecording& recording = GetParam();
    const WindowManagerHabits* habits = HabitsOf(recording);
    ASSERT_NE(habits, nullptr) << "no habits for " << recording.name;
    SimulatedDesktop desktop(OnTheRecordedScreen(*habits, recording));
    desktop.SettleInTurn();
    for (const RecordedStep& step : recording.steps)
        if (const auto* act = std::get_if<UserAct>(&step))
        {
            desktop.Do(*act);
            desktop.SettleInTurn();
        }
    const PlacementRecording replayed = desktop.Transcript(recording.name);
    EXPECT_EQ(FromTheMapOn(replayed.steps, false), FromTheMapOn(recording.steps, false)) << replayed;
    EXPECT_EQ(FromTheMapOn(replayed.steps, true), FromTheMapOn(recording.steps, true));
    EXPECT_EQ(replayed.ends, recording.ends);
    EXPECT_TRUE(desktop.Faults().empty());
}

// The recordings of real window managers; the table also keeps rows the
// property tests found, which are the simulation's own.
std::vector<PlacementRecording> RecordedUnderRealWindowManagers()
{
    std::vector<PlacementRecording> recorded;
    for (const PlacementRecording& recording : PlacementRecordings())
        if (!RecordedUnder(recording, "Simulated"))
            recorded.push_back(recording);
    return recorded;
}

INSTANTIATE_TEST_SUITE_P(RecordedWindowManagers, SimulatedHabits, testing::ValuesIn(RecordedUnderRealWindowManagers()),
                         [](const testing::TestParamInfo<PlacementRecording>& info) { return info.param.name; });

} // namespace
