#pragma once

#include "child_process.h"
#include "session_bus.h"
#include "temporary_directory.h"
#include "window_manager.h"

#include <memory>
#include <string>

// A Wayland compositor on a headless output of its own, with the X server it
// runs for X programs (XWayland), where it is their window manager too. It
// ends with the object, and takes its X server with it.
class WaylandCompositor
{
public:
    // Weston, labwc, KWin's Wayland session or sway; throws, saying what
    // the compositor wrote, if it does not come up.
    explicit WaylandCompositor(WindowManagerKind kind);
    ~WaylandCompositor();

    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    const std::string& XDisplay() const { return m_xDisplay; }
    // What a program on this desktop finds in its environment, as in a
    // Wayland session: the Wayland display, the X one, the runtime directory.
    void AddTo(ChildProcess::Options& options) const;

private:
    std::filesystem::path Runtime() const { return m_home.Path() / "runtime"; }
    std::filesystem::path Announced() const { return m_home.Path() / "displays"; }
    // Where the compositor's standard error goes.
    std::filesystem::path Log() const { return m_home.Path() / "log"; }
    // A command for the compositor to run once it is up, which writes the
    // displays it offers into Announced(), after running the command given.
    std::string AnnounceCommand(const std::string& first = "true") const;
    void StartWeston();
    void StartLabwc();
    void StartKWinWayland();
    void StartSway();

    TemporaryDirectory m_home;
    std::unique_ptr<SessionBus> m_bus;
    std::unique_ptr<ChildProcess> m_process;
    std::string m_waylandDisplay;
    std::string m_xDisplay;
};
