#pragma once

#include "wine_server.h"

#include "support/desktop_test.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// How long to wait for a main window: Wine starts its own services along
// with a program's first process on a new server, which takes some seconds
// more than a Linux program needs.
constexpr std::chrono::seconds WINE_START_TIMEOUT(60);

// velmora.exe under Wine on a desktop of the test's own, with a Wine server
// of the test's own on the given prefix.
class VelmoraUnderWineTest : public DesktopTest
{
protected:
    explicit VelmoraUnderWineTest(std::string prefix = VELMORA_WINE_PREFIX);

    // Another Windows program under the same Wine server on the desktop.
    std::unique_ptr<ChildProcess> StartUnderWine(const std::string& program,
                                                 const std::vector<std::string>& arguments = {},
                                                 ChildProcess::Options options = {});

    WineServer wine;

private:
    std::unique_ptr<ChildProcess> StartOnDesktop(const std::vector<std::string>& arguments,
                                                 ChildProcess::Options options) override;
};
