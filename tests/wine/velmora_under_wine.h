#pragma once

#include "wine_server.h"

#include "support/child_process.h"
#include "support/main_window.h"
#include "support/x_server.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// How long to wait for a main window (see WaitForMainWindow): Wine starts
// its own services along with a program's first process on a new server,
// which takes some seconds more than a Linux program needs.
constexpr std::chrono::seconds WINE_START_TIMEOUT(60);

// A Windows program under Wine, on a test's X server and Wine server.
std::unique_ptr<ChildProcess> StartUnderWine(const std::string& program, const XServer& server, const WineServer& wine,
                                             const std::vector<std::string>& arguments = {},
                                             ChildProcess::Options options = {});

// The built velmora.exe under Wine.
std::unique_ptr<ChildProcess> StartVelmoraUnderWine(const XServer& server, const WineServer& wine,
                                                    const std::vector<std::string>& arguments = {},
                                                    ChildProcess::Options options = {});
