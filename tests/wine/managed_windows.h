#pragma once

#include "support/x_client.h"

#include <string>
#include <vector>

// The windows the window manager manages on a display: every top-level
// window that a program has shown, dialogs and message boxes included.
std::vector<Window> ManagedWindows(const std::string& display);
