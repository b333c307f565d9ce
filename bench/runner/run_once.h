#pragma once

#include "figures.h"

#include <X11/Xlib.h>

#include <string>

struct RunSettings
{
    std::string probe;
    double seconds = 6.0;
    long warmupMs = 1000;
};

// Starts `program` with the swap probe preloaded, lets it run for the set
// time after its window appears, closes the window and reads the figures
// the probe wrote at exit. On failure `error` says why; the process is
// ended in every case. SIGCHLD must be blocked in the calling thread.
bool RunOnce(Display* display, const std::string& program, const RunSettings& settings, Figures& figures,
             std::string& error);
