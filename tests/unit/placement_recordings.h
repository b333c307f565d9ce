#pragma once

#include "app/placement/placement.h"

#include <string>
#include <variant>
#include <vector>

// One line of a recording: an event the placement was told, or one of the
// actions it answered the event before with, in order.
using RecordedStep = std::variant<PlacementEvent, PlacementAction>;

// What a window manager did to the program's window, as the placement was
// told it, from the program showing its window to the end of a scenario,
// and what the placement answered: recorded with tests/placement/
// record_placement under each window manager, on the desktop the tests give
// it, each line as the tool wrote it.
struct PlacementRecording
{
    std::string name;
    std::vector<RecordedStep> steps;
};

const std::vector<PlacementRecording>& PlacementRecordings();
