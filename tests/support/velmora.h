#pragma once

#include "child_process.h"
#include "main_window.h"
#include "x_client.h"
#include "x_server.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The built program, started on a test's X server.
std::unique_ptr<ChildProcess> StartVelmora(const XServer& server, const std::vector<std::string>& arguments = {},
                                           ChildProcess::Options options = {});

// Holds every frame of the program back for longer than its redraw interval,
// as a display too slow for it would, through a library preloaded into it.
void SlowEveryFrame(ChildProcess::Options& options);

// How fast the program can draw: as often as its timer asks, or on a
// display where every frame outlasts the redraw interval, so that the timer
// is always due and the rest of the main loop must still get its turn.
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

// Starts the built program and waits for its main window to be on screen
// (see WaitForMainWindow); called through ASSERT_NO_FATAL_FAILURE.
void StartVelmoraAndWaitForWindow(const XServer& server, XClient& client, std::unique_ptr<ChildProcess>& program,
                                  Window& window, const std::vector<std::string>& arguments = {},
                                  const ChildProcess::Options& options = {});
