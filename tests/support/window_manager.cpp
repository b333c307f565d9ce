#include "window_manager.h"

#include "file_bytes.h"
#include "poll.h"
#include "x_client.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace
{

const std::map<WindowManagerKind, std::string>& Names()
{
    static const std::map<WindowManagerKind, std::string> names = {
        {WindowManagerKind::None, "NoWindowManager"}, {WindowManagerKind::Openbox, "Openbox"},
        {WindowManagerKind::KWin, "KWin"},             {WindowManagerKind::Ctwm, "Ctwm"},
        {WindowManagerKind::Fvwm, "Fvwm"},             {WindowManagerKind::Blackbox, "Blackbox"},
        {WindowManagerKind::Herbstluftwm, "Herbstluftwm"}, {WindowManagerKind::Jwm, "Jwm"},
        {WindowManagerKind::Awesome, "Awesome"},       {WindowManagerKind::Spectrwm, "Spectrwm"},
        {WindowManagerKind::Fluxbox, "Fluxbox"},       {WindowManagerKind::I3, "I3"},
        {WindowManagerKind::Cwm, "Cwm"},
        {WindowManagerKind::Mutter, "Mutter"},         {WindowManagerKind::Xfwm, "Xfwm"},
        {WindowManagerKind::Marco, "Marco"},           {WindowManagerKind::Muffin, "Muffin"},
        {WindowManagerKind::Weston, "Weston"},         {WindowManagerKind::Labwc, "Labwc"},
        {WindowManagerKind::KWinWayland, "KWinWayland"}, {WindowManagerKind::Sway, "Sway"},
    };
    return names;
}

} // namespace

std::string Name(WindowManagerKind kind)
{
    return Names().at(kind);
}

std::optional<WindowManagerKind> WindowManagerNamed(const std::string& name)
{
    for (const auto& [kind, kindName] : Names())
        if (kindName == name)
            return kind;
    return std::nullopt;
}

void PrintTo(WindowManagerKind kind, std::ostream* stream)
{
    *stream << Name(kind);
}

bool IsWaylandCompositor(WindowManagerKind kind)
{
    return kind == WindowManagerKind::Weston || kind == WindowManagerKind::Labwc
           || kind == WindowManagerKind::KWinWayland || kind == WindowManagerKind::Sway;
}

namespace
{

std::vector<std::string> CommandOf(WindowManagerKind kind, const std::filesystem::path& home)
{
    switch (kind)
    {
    case WindowManagerKind::KWin:
        return {"kwin_x11"};
    case WindowManagerKind::Ctwm:
        // Without the workspace manager window it shows by default.
        return {"ctwm", "-W"};
    case WindowManagerKind::Fvwm:
        return {"fvwm3"};
    case WindowManagerKind::Blackbox:
        return {"blackbox"};
    case WindowManagerKind::Herbstluftwm:
        // Without the start-up script Debian ships, which lets windows of a
        // fixed size float: a tiling user's own set-up tiles them too.
        return {"herbstluftwm", "--autostart", "/bin/true"};
    case WindowManagerKind::Jwm:
        return {"jwm"};
    case WindowManagerKind::Awesome:
        return {"awesome"};
    case WindowManagerKind::Spectrwm:
        return {"spectrwm"};
    case WindowManagerKind::I3:
    {
        // Without a configuration file i3 starts its wizard, which asks the
        // user to write one. A file with nothing but its first line keeps
        // every default and starts no bar.
        const std::filesystem::path configuration = home / "i3-config";
        std::ofstream(configuration) << "# i3 config file (v4)\n";
        return {"i3", "-c", configuration.string()};
    }
    case WindowManagerKind::Cwm:
        return {"cwm"};
    case WindowManagerKind::Openbox:
        return {"openbox"};
    case WindowManagerKind::Fluxbox:
        return {"fluxbox"};
    // Built for Wayland too, mutter and muffin are told to be X window
    // managers, which a session would tell them through its type; muffin 6
    // will not start without.
    case WindowManagerKind::Mutter:
        return {"mutter", "--x11"};
    case WindowManagerKind::Muffin:
        return {"muffin", "--x11"};
    case WindowManagerKind::Xfwm:
        return {"xfwm4"};
    case WindowManagerKind::Marco:
        return {"marco"};
    default:
        throw std::invalid_argument(Name(kind) + " is no X window manager");
    }
}

// The window managers of the big desktops, which reach for their session's
// bus as they start (settings, shortcuts, accessibility) and keep files in
// its runtime directory.
bool NeedsASession(WindowManagerKind kind)
{
    return kind == WindowManagerKind::KWin || kind == WindowManagerKind::Mutter || kind == WindowManagerKind::Xfwm
           || kind == WindowManagerKind::Marco || kind == WindowManagerKind::Muffin;
}

} // namespace

WindowManager::WindowManager(const std::string& display, WindowManagerKind kind)
    : m_home(std::make_unique<TemporaryDirectory>())
{
    const std::filesystem::path log = m_home->Path() / "log";
    ChildProcess::Options options;
    options.environment = {
        {"DISPLAY", display},
        {"HOME", m_home->Path().string()},
        {"XDG_CONFIG_HOME", (m_home->Path() / "config").string()},
        {"XDG_CACHE_HOME", (m_home->Path() / "cache").string()},
        {"XDG_DATA_HOME", (m_home->Path() / "data").string()},
    };
    // Nor does it join the session the tests may run in.
    options.unsetEnvironment = {"SESSION_MANAGER"};
    options.standardError = log.string();
    if (NeedsASession(kind))
    {
        m_bus = std::make_unique<SessionBus>(m_home->Path());
        const std::filesystem::path runtime = m_home->Path() / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        options.environment["DBUS_SESSION_BUS_ADDRESS"] = m_bus->Address();
        options.environment["XDG_RUNTIME_DIR"] = runtime.string();
    }
    if (kind == WindowManagerKind::KWin)
        // Compositing on a virtual screen only costs time: the frame and the
        // placement are the same without it, and the screen shows the
        // windows themselves.
        options.environment["KWIN_COMPOSE"] = "N";
    m_process = std::make_unique<ChildProcess>(CommandOf(kind, m_home->Path()), options);
    WaitForWindowManager(display, kind, *m_process, log);
}

void WaitForWindowManager(const std::string& display, WindowManagerKind kind, ChildProcess& process,
                          const std::filesystem::path& log)
{
    // KWin takes two seconds to announce itself on an idle machine, and
    // several times that beside a build.
    XClient client(display);
    bool announced = false;
    PollUntil([&] { return (announced = client.HasWindowManager()) || !process.IsRunning(); },
              std::chrono::seconds(30));
    if (!announced)
        throw std::runtime_error(StartFailure(kind, process.IsRunning() ? "did not start" : "ended", log));
}

std::string StartFailure(WindowManagerKind kind, const std::string& what, const std::filesystem::path& log)
{
    return Name(kind) + " " + what + "; it wrote:\n" + FileBytes(log);
}
