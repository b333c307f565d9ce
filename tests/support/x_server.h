#pragma once

#include "child_process.h"
#include "temporary_directory.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// An Xvfb server of 1024 x 768 at 24 bits on a display number it picks
// itself, so that tests never collide with each other or with a desktop.
class XServer
{
public:
    explicit XServer(const std::vector<std::string>& extraArguments = {});

    const std::string& Display() const { return m_display; }
    ChildProcess& Process() { return *m_process; }

    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;

private:
    std::unique_ptr<ChildProcess> m_process;
    std::string m_display;
};

// The window managers the program is tested under: openbox; Plasma's KWin
// with its Breeze decorations, which publishes a window's frame only once the
// window is mapped; and ctwm, which publishes no frame at all and places a
// new window by its own rule.
enum class WindowManagerKind
{
    Openbox,
    KWin,
    Ctwm,
};

std::string Name(WindowManagerKind kind);
// How GoogleTest shows a test's window manager.
void PrintTo(WindowManagerKind kind, std::ostream* stream);

// A window manager running on a server, ready once it has announced itself.
// KWin gets a D-Bus session bus of its own that starts no services, and a
// directory of its own for its settings, caches and runtime files; all of
// them go with the object.
class WindowManager
{
public:
    explicit WindowManager(const XServer& server, WindowManagerKind kind = WindowManagerKind::Openbox);

private:
    void StartKWin(const XServer& server);

    // Ended in the reverse order: the window manager, its bus, its directory.
    std::unique_ptr<TemporaryDirectory> m_home;
    std::unique_ptr<ChildProcess> m_bus;
    std::unique_ptr<ChildProcess> m_process;
};
