#pragma once

#include "child_process.h"
#include "wayland_compositor.h"
#include "window_manager.h"
#include "x_client.h"
#include "x_server.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a test's screen holds besides its window manager.
struct ScreenSetup
{
    // Xvfb's own options, such as {"-extension", "GLX"} for a display
    // without OpenGL.
    std::vector<std::string> serverArguments;
    // A panel along this edge, as a desktop's task bar is, which keeps a
    // strip of PANEL_THICKNESS from the work area.
    std::optional<ScreenEdge> panel;
    // The screen's size at start, on an X server of the test's own; a
    // Wayland compositor's is always the usual one.
    Size size{XServer::WIDTH, XServer::HEIGHT};
};

constexpr int PANEL_THICKNESS = 60;

// A screen larger than the usual one, which RandR can shrink to that
// (XClient::ResizeScreen), as when a monitor is unplugged or its resolution
// lowered, and grow back.
constexpr Size LARGE_SCREEN{1920, 1080};

// A desktop of a test's own, as a user's is: an X server with a window
// manager, or none, and a panel where asked; or a Wayland compositor with
// its own X server. Everything on it ends with the object.
class Desktop
{
public:
    explicit Desktop(WindowManagerKind kind = WindowManagerKind::Openbox, const ScreenSetup& screen = {});

    WindowManagerKind Kind() const { return m_kind; }
    // The X display the program shows its window on.
    const std::string& Display() const;
    // What a program started on this desktop finds in its environment.
    void AddTo(ChildProcess::Options& options) const;
    // The X server's own process, to end it as a session's end does; a
    // Wayland compositor's X server is the compositor's.
    ChildProcess& XServerProcess() { return m_server->Process(); }

private:
    const WindowManagerKind m_kind;
    std::unique_ptr<XServer> m_server;
    // The panel lives as long as the connection that made it.
    std::unique_ptr<XClient> m_panel;
    std::unique_ptr<WindowManager> m_windowManager;
    std::unique_ptr<WaylandCompositor> m_compositor;
};
