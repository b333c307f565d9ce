#pragma once

#include "desktop.h"
#include "image.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// The fixture of every test that shows the program as a user sees it. It
// holds a desktop of the test's own, and a connection to it for looking and
// typing. It holds the program started there, its main window, and what it
// writes to its standard error. Each build of the program has its own way
// to start it.
class DesktopTest : public testing::Test
{
protected:
    // Throws if the desktop does not come up.
    void StartDesktop(WindowManagerKind kind = WindowManagerKind::Openbox, const ScreenSetup& screen = {});

    // Starts the program on the desktop and waits for its main window, a
    // window titled "Velmora" on the screen; called through
    // ASSERT_NO_FATAL_FAILURE. Its standard error goes to a file of the
    // test's, unless the options send it elsewhere.
    void StartProgram(const std::vector<std::string>& arguments = {}, ChildProcess::Options options = {});
    // The same for another program, by its whole command line.
    void StartOtherProgram(const std::vector<std::string>& command, ChildProcess::Options options = {});
    // Starts the program on the desktop without waiting for a window.
    std::unique_ptr<ChildProcess> Launch(const std::vector<std::string>& arguments = {},
                                         ChildProcess::Options options = {});

    // What the program has written to its standard error.
    std::string Errors() const;
    // What the main window shows.
    Image Canvas() { return client->CaptureWindow(window); }

    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<XClient> client;
    std::unique_ptr<ChildProcess> program;
    Window window = 0;
    // How long the main window may take to show.
    std::chrono::milliseconds windowTimeout = std::chrono::seconds(10);

private:
    // Starts this build of the program, with the desktop's environment.
    virtual std::unique_ptr<ChildProcess> StartOnDesktop(const std::vector<std::string>& arguments,
                                                         ChildProcess::Options options) = 0;
    void Prepare(ChildProcess::Options& options) const;
    void WaitForMainWindow();

    TemporaryDirectory m_files;
};
