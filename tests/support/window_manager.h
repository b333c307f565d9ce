#pragma once

#include "child_process.h"
#include "session_bus.h"
#include "temporary_directory.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

// The window managers and Wayland compositors the program is tested under.
// docs/placement.md says what each does to the window.
enum class WindowManagerKind
{
    None,
    Openbox,
    KWin,
    Ctwm,
    Fvwm,
    Blackbox,
    Herbstluftwm,
    Jwm,
    Awesome,
    Spectrwm,
    Fluxbox,
    I3,
    Cwm,
    Mutter,
    Xfwm,
    Marco,
    Muffin,
    Weston,
    Labwc,
    KWinWayland,
    Sway,
};

std::string Name(WindowManagerKind kind);
// The window manager of that name; nothing if none has it.
std::optional<WindowManagerKind> WindowManagerNamed(const std::string& name);
// How GoogleTest shows a test's window manager.
void PrintTo(WindowManagerKind kind, std::ostream* stream);
bool IsWaylandCompositor(WindowManagerKind kind);

// An X window manager running on a display, ready once it has announced
// itself. Every window manager gets a home of its own for its settings and
// caches; those of the big desktops (KWin, mutter, xfwm4, marco, muffin) also
// a D-Bus session bus of their own and a runtime directory. All of it goes
// with the object.
class WindowManager
{
public:
    WindowManager(const std::string& display, WindowManagerKind kind);

private:
    // Ended in the reverse order: the window manager, its bus, its home.
    std::unique_ptr<TemporaryDirectory> m_home;
    std::unique_ptr<SessionBus> m_bus;
    std::unique_ptr<ChildProcess> m_process;
};

// Waits for a window manager, run by the process, to announce itself on a
// display. Throws, with what it wrote to its log, if it ends first. It also
// throws if it does not announce itself within the time a slow one takes
// beside a build.
void WaitForWindowManager(const std::string& display, WindowManagerKind kind, ChildProcess& process,
                          const std::filesystem::path& log);

// What to say of a desktop that did not start: what went wrong and what its
// program wrote to its log, which says why.
std::string StartFailure(WindowManagerKind kind, const std::string& what, const std::filesystem::path& log);
