#pragma once

#include "figures.h"

#include "support/x_client.h"

#include <string>

struct RunSettings
{
    std::string probe;
    // The kind of display the probe plays, as DisplayModel::Parse reads it.
    std::string displayModel = "immediate";
    double seconds = 6.0;
    long warmupMs = 1000;
};

// Starts `program` with the swap probe preloaded, lets it run for the set
// time after its window appears, closes the window as a window manager would
// and reads the figures the probe wrote at exit. On failure `error` says
// why; the process is ended in every case.
bool RunOnce(XClient& client, const std::string& program, const RunSettings& settings, Figures& figures,
             std::string& error);
