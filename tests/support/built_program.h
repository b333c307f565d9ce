#pragma once

#include "child_process.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The program this build makes, started with the given environment, which
// names the display. Two variables change what starts:
// - VELMORA_PROGRAM names another build to start in its place, such as the
//   installed arm64 package that script/test --arm64 runs;
// - VELMORA_WRAPPER names a command to start it under: valgrind for
//   script/test --memcheck, qemu-user for script/test --arm64.
std::unique_ptr<ChildProcess> StartBuiltProgram(const std::vector<std::string>& arguments,
                                                const ChildProcess::Options& options);

// Holds every frame of the program back for longer than its redraw interval,
// as a display too slow for it would, through a library preloaded into it.
void SlowEveryFrame(ChildProcess::Options& options);

// How fast the program can draw: as often as its timer asks, or on a
// display where every frame outlasts the redraw interval. There the timer
// is always due, and the rest of the main loop must still get its turn.
enum class Pace
{
    Full,
    FramesSlowerThanTheRedrawInterval,
};

ChildProcess::Options OptionsForPace(Pace pace);
const char* PaceName(Pace pace);
inline void PrintTo(Pace pace, std::ostream* out)
{
    *out << PaceName(pace);
}
