#pragma once

#include "child_process.h"
#include "session_bus.h"
#include "temporary_directory.h"

#include <filesystem>
#include <memory>
#include <optional>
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
// - awesome, which moves a fixed-size window it is asked to maximise into
//   the corner below its bar, and keeps it maximised there;
// - spectrwm, which tiles every window and tells it it has the size it asked
//   for, not its tile's;
// - fluxbox, which maximises a window of a fixed size in steps, one way and
//   then both, publishing the maximised frame on the way, and gives it back
//   in steps too;
// - i3, which tiles other windows but floats one of a fixed size where it
//   asked to be put, then takes the place in each move request for the
//   client area's, not the frame's; it publishes neither the frame nor a
//   work area;
// - cwm, which frames a window with a 1 px X border alone, and takes the
//   border away in a full screen;
// - the window managers of the desktops Debian's installer offers, alone:
//   - mutter (GNOME on X11), which publishes a window's frame before mapping
//     it (48, Debian 13's, after first saying it has none), in an X frame
//     that reaches unseen beyond it: a pixel all round (43), or a dozen and
//     more, in a frame its helper draws and titles as the window (48);
//   - xfwm4 (Xfce), which publishes the frame before mapping the window, and
//     alone of these gives a window of a fixed size a full screen;
//   - marco (MATE), which publishes the frame before mapping the window;
//   - muffin (Cinnamon), mutter's fork, which does as mutter does;
// - Wayland compositors with their XWayland: weston, labwc (the Raspberry
//   Pi's desktop), KWin's Wayland session and sway, which draw a window's
//   frame outside X or frame it in X only to draw there themselves; sway
//   floats a window of a fixed size, centred, where it tiles all others.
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
// display; throws, with what it wrote to its log, if it ends first or does not
// announce itself within the time a slow one takes beside a build.
void WaitForWindowManager(const std::string& display, WindowManagerKind kind, ChildProcess& process,
                          const std::filesystem::path& log);

// What to say of a desktop that did not start: what went wrong and what its
// program wrote to its log, which says why.
std::string StartFailure(WindowManagerKind kind, const std::string& what, const std::filesystem::path& log);
