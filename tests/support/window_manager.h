#pragma once

#include "child_process.h"
#include "session_bus.h"
#include "temporary_directory.h"

#include <memory>
#include <ostream>
#include <string>

// The window managers the program is tested under, each as a user of it
// finds it:
// - openbox, which follows the conventions to the letter;
// - Plasma's KWin with its Breeze decorations, which publishes a window's
//   frame only once the window is mapped;
// - ctwm, which publishes no frame (4.0, Debian 12's) or publishes it
//   without saying it will (4.1, Debian 13's), and places a new window by
//   its own rule;
// - fvwm3, which puts a window moved while it is still placing it where the
//   frame should go;
// - blackbox, which frames a window without publishing the frame;
// - herbstluftwm, which tiles every window, fixed size or not;
// - jwm, whose full screen keeps the window's own size at first;
// - awesome, which moves a fixed-size window it is asked to maximise into the corner below its bar;
// - spectrwm, which tiles every window and tells it it has the size it asked for, not its tile's;
// - Wayland compositors with their XWayland: weston, labwc (the Raspberry
//   Pi's desktop) and KWin's Wayland session, which draw a window's frame
//   outside X or frame it in X only to draw there themselves.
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
    Weston,
    Labwc,
    KWinWayland,
};

std::string Name(WindowManagerKind kind);
// How GoogleTest shows a test's window manager.
void PrintTo(WindowManagerKind kind, std::ostream* stream);
bool IsWaylandCompositor(WindowManagerKind kind);

// An X window manager running on a display, ready once it has announced
// itself. KWin gets a D-Bus session bus of its own, and every window manager a
// home of its own for its settings, caches and runtime files; all of them go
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

// Waits for a window manager to announce itself on a display; throws if none
// does within the time a slow one takes beside a build.
void WaitForWindowManager(const std::string& display, WindowManagerKind kind);
