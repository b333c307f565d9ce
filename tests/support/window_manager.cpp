#include "window_manager.h"

#include "poll.h"
#include "x_client.h"

#include <filesystem>
#include <map>
#include <stdexcept>

std::string Name(WindowManagerKind kind)
{
    static const std::map<WindowManagerKind, std::string> names = {
        {WindowManagerKind::None, "NoWindowManager"}, {WindowManagerKind::Openbox, "Openbox"},
        {WindowManagerKind::KWin, "KWin"},             {WindowManagerKind::Ctwm, "Ctwm"},
        {WindowManagerKind::Fvwm, "Fvwm"},             {WindowManagerKind::Blackbox, "Blackbox"},
        {WindowManagerKind::Herbstluftwm, "Herbstluftwm"}, {WindowManagerKind::Jwm, "Jwm"},
        {WindowManagerKind::Awesome, "Awesome"},       {WindowManagerKind::Spectrwm, "Spectrwm"},
        {WindowManagerKind::Weston, "Weston"},         {WindowManagerKind::Labwc, "Labwc"},
        {WindowManagerKind::KWinWayland, "KWinWayland"},
    };
    return names.at(kind);
}

void PrintTo(WindowManagerKind kind, std::ostream* stream)
{
    *stream << Name(kind);
}

bool IsWaylandCompositor(WindowManagerKind kind)
{
    return kind == WindowManagerKind::Weston || kind == WindowManagerKind::Labwc
           || kind == WindowManagerKind::KWinWayland;
}

namespace
{

std::vector<std::string> CommandOf(WindowManagerKind kind)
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
    case WindowManagerKind::Openbox:
        return {"openbox"};
    default:
        throw std::invalid_argument(Name(kind) + " is no X window manager");
    }
}

} // namespace

WindowManager::WindowManager(const std::string& display, WindowManagerKind kind)
    : m_home(std::make_unique<TemporaryDirectory>())
{
    ChildProcess::Options options;
    options.environment = {
        {"DISPLAY", display},
        {"HOME", m_home->Path().string()},
        {"XDG_CONFIG_HOME", (m_home->Path() / "config").string()},
        {"XDG_CACHE_HOME", (m_home->Path() / "cache").string()},
        {"XDG_DATA_HOME", (m_home->Path() / "data").string()},
    };
    if (kind == WindowManagerKind::KWin)
    {
        m_bus = std::make_unique<SessionBus>(m_home->Path());
        const std::filesystem::path runtime = m_home->Path() / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        options.environment["DBUS_SESSION_BUS_ADDRESS"] = m_bus->Address();
        options.environment["XDG_RUNTIME_DIR"] = runtime.string();
        // Compositing on a virtual screen only costs time: the frame and the
        // placement are the same without it, and the screen shows the
        // windows themselves.
        options.environment["KWIN_COMPOSE"] = "N";
    }
    m_process = std::make_unique<ChildProcess>(CommandOf(kind), options);
    WaitForWindowManager(display, kind);
}

void WaitForWindowManager(const std::string& display, WindowManagerKind kind)
{
    // KWin takes two seconds to announce itself on an idle machine, and
    // several times that beside a build.
    XClient client(display);
    if (!PollUntil([&] { return client.HasWindowManager(); }, std::chrono::seconds(30)))
        throw std::runtime_error(Name(kind) + " did not start");
}
