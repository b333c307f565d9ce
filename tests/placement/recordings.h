#pragma once

#include "user_acts.h"

#include "app/placement/placement.h"
#include "app/placement/window_facts.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

// One line of a recording: a fact the X server told of the window; an
// event the event source told the placement of the fact before, in order;
// an action the placement answered the event before with; or what the user
// did next.
using RecordedStep = std::variant<WindowFact, PlacementEvent, PlacementAction, UserAct>;

// What a window manager did to the program's window, from the program
// showing it to the end of what the user did: the facts the event source was
// told, the events it told the placement of each, and what the placement
// answered each; with where the window's outer frame was at the end as the X
// server had it. Recorded with tests/placement/record_placement under each
// window manager, on the desktop the tests give it, each line as the tool
// wrote it.
struct PlacementRecording
{
    std::string name;
    std::vector<RecordedStep> steps;
    Rect ends;
};

// The rows recorded under each window manager, one file each in
// tests/placement/recorded/, and all of them.
std::vector<PlacementRecording> OpenboxRecordings();
std::vector<PlacementRecording> KWinRecordings();
std::vector<PlacementRecording> CtwmRecordings();
std::vector<PlacementRecording> FvwmRecordings();
std::vector<PlacementRecording> BlackboxRecordings();
std::vector<PlacementRecording> JwmRecordings();
std::vector<PlacementRecording> FluxboxRecordings();
std::vector<PlacementRecording> I3Recordings();
std::vector<PlacementRecording> CwmRecordings();
std::vector<PlacementRecording> MutterRecordings();
std::vector<PlacementRecording> Ctwm41Recordings();
std::vector<PlacementRecording> LabwcRecordings();
std::vector<PlacementRecording> KWinWaylandRecordings();
std::vector<PlacementRecording> AwesomeRecordings();
std::vector<PlacementRecording> HerbstluftwmRecordings();
std::vector<PlacementRecording> WestonRecordings();
std::vector<PlacementRecording> SimulatedRecordings();
const std::vector<PlacementRecording>& PlacementRecordings();

// Whether a recording was made under the window manager of that name, as
// its own name starts with it; the property tests' rows start with
// "Simulated".
bool RecordedUnder(const PlacementRecording& recording, const std::string& windowManager);

// Written as the table writes it, one step a line, the events of a fact and
// the answers to an event further in: to be pasted into it.
std::ostream& operator<<(std::ostream& out, const PlacementRecording& recording);
// How GoogleTest shows a recording: by its name.
void PrintTo(const PlacementRecording& recording, std::ostream* out);
