#include "wayland_compositor.h"

#include "file_bytes.h"
#include "poll.h"
#include "x_server.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

WaylandCompositor::WaylandCompositor(WindowManagerKind kind)
{
    std::filesystem::create_directory(Runtime());
    std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
    switch (kind)
    {
    case WindowManagerKind::Weston:
        StartWeston();
        break;
    case WindowManagerKind::Labwc:
        StartLabwc();
        break;
    case WindowManagerKind::KWinWayland:
        StartKWinWayland();
        break;
    default:
        throw std::invalid_argument(Name(kind) + " is no Wayland compositor");
    }
    std::istringstream displays;
    const bool announced = PollUntil([&] {
        displays.str(FileBytes(Announced()));
        return !displays.str().empty() || !m_process->IsRunning();
    });
    displays >> m_waylandDisplay >> m_xDisplay;
    if (!announced || m_xDisplay.empty())
        throw std::runtime_error(Name(kind) + " offered no X display");
    WaitForWindowManager(m_xDisplay, kind);
}

// Ended gently, so that it ends its X server and its own helpers too.
WaylandCompositor::~WaylandCompositor()
{
    m_process->Signal(SIGTERM);
    m_process->WaitForExit(std::chrono::seconds(10));
}

void WaylandCompositor::AddTo(ChildProcess::Options& options) const
{
    options.environment["WAYLAND_DISPLAY"] = m_waylandDisplay;
    options.environment["DISPLAY"] = m_xDisplay;
    options.environment["XDG_RUNTIME_DIR"] = Runtime().string();
}

std::string WaylandCompositor::AnnounceCommand() const
{
    const std::string file = Announced().string();
    return "sh -c 'echo \"$WAYLAND_DISPLAY $DISPLAY\" >" + file + ".new && mv " + file + ".new " + file + "'";
}

namespace
{

// The compositor's own surroundings: its runtime directory, a home of its
// own, and no displays of the test's.
ChildProcess::Options CompositorOptions(const std::filesystem::path& home, const std::filesystem::path& runtime)
{
    ChildProcess::Options options;
    options.environment = {
        {"HOME", home.string()},
        {"XDG_CONFIG_HOME", (home / "config").string()},
        {"XDG_CACHE_HOME", (home / "cache").string()},
        {"XDG_DATA_HOME", (home / "data").string()},
        {"XDG_RUNTIME_DIR", runtime.string()},
    };
    options.unsetEnvironment = {"WAYLAND_DISPLAY", "DISPLAY"};
    return options;
}

} // namespace

void WaylandCompositor::StartWeston()
{
    // weston names its X display in its log alone, once it listens there.
    const std::filesystem::path log = m_home.Path() / "weston.log";
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"weston", "--backend=headless-backend.so", "--socket=velmora-test", "--xwayland",
                                 "--idle-time=0", "--log=" + log.string()},
        CompositorOptions(m_home.Path(), Runtime()));
    const std::string listening = "xserver listening on display ";
    std::string text;
    if (!PollUntil([&] { return (text = FileBytes(log)).find(listening) != std::string::npos; }))
        throw std::runtime_error("weston did not offer an X display:\n" + text);
    const std::size_t start = text.find(listening) + listening.size();
    std::ofstream(Announced()) << "velmora-test " << text.substr(start, text.find('\n', start) - start) << "\n";
}

void WaylandCompositor::StartLabwc()
{
    // No panel, no start-up programs, and its X server from the start rather
    // than at the first X program's connection, kept while programs come
    // and go.
    const std::filesystem::path configuration = m_home.Path() / "labwc";
    std::filesystem::create_directory(configuration);
    std::ofstream(configuration / "rc.xml")
        << "<?xml version=\"1.0\"?>\n"
           "<labwc_config><core><xwaylandPersistence>yes</xwaylandPersistence></core></labwc_config>\n";
    ChildProcess::Options options = CompositorOptions(m_home.Path(), Runtime());
    // On no screen, drawn by the processor.
    options.environment["WLR_BACKENDS"] = "headless";
    options.environment["WLR_RENDERER"] = "pixman";
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"labwc", "-C", configuration.string(), "-s", AnnounceCommand()}, options);
}

void WaylandCompositor::StartKWinWayland()
{
    // Its X server starts only where the sockets' directory is as X servers
    // share it, open to all and sticky, which a fresh /tmp may not have yet.
    namespace fs = std::filesystem;
    const fs::path sockets = "/tmp/.X11-unix";
    fs::create_directories(sockets);
    if ((fs::status(sockets).permissions() & fs::perms::sticky_bit) == fs::perms::none)
        fs::permissions(sockets, fs::perms::all | fs::perms::sticky_bit);
    m_bus = std::make_unique<SessionBus>(m_home.Path());
    ChildProcess::Options options = CompositorOptions(m_home.Path(), Runtime());
    options.environment["DBUS_SESSION_BUS_ADDRESS"] = m_bus->Address();
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"kwin_wayland", "--virtual", "--xwayland", "--width",
                                 std::to_string(XServer::WIDTH), "--height", std::to_string(XServer::HEIGHT),
                                 "--socket", "velmora-test", AnnounceCommand()},
        options);
}
