#pragma once

#include "user_acts.h"

#include "app/placement/placement.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

// One line of a recording: an event the placement was told, one of the
// actions it answered the event before with, in order, or what the user
// did next.
using RecordedStep = std::variant<PlacementEvent, PlacementAction, UserAct>;

// What a window manager did to the program's window, as the placement was
// told it, from the program showing its window to the end of what the user
// did, with what the placement answered, and where the window's outer frame
// was at the end as the X server had it: recorded with
// tests/placement/record_placement under each window manager, on the
// desktop the tests give it, each line as the tool wrote it.
struct PlacementRecording
{
    std::string name;
    std::vector<RecordedStep> steps;
    Rect ends;
};

const std::vector<PlacementRecording>& PlacementRecordings();

// Written as the table writes it, one step a line, the answers to an event
// further in: to be pasted into it.
std::ostream& operator<<(std::ostream& out, const PlacementRecording& recording);
// How GoogleTest shows a recording: by its name.
void PrintTo(const PlacementRecording& recording, std::ostream* out);
