#include "wayland_compositor.h"

#include "file_bytes.h"
#include "poll.h"
#include "x_server.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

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
    case WindowManagerKind::Sway:
        StartSway();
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
        throw std::runtime_error(StartFailure(kind, "offered no X display", Log()));
    WaitForWindowManager(m_xDisplay, kind, *m_process, Log());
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

std::string WaylandCompositor::AnnounceCommand(const std::string& first) const
{
    const std::string file = Announced().string();
    return "sh -c '" + first + " && echo \"$WAYLAND_DISPLAY $DISPLAY\" >" + file + ".new && mv " + file + ".new "
           + file + "'";
}

namespace
{

// The compositor's own surroundings: its runtime directory, a home of its
// own, and no displays of the test's; what it says goes to its log.
ChildProcess::Options CompositorOptions(const std::filesystem::path& home, const std::filesystem::path& runtime,
                                        const std::filesystem::path& log)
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
    options.standardError = log.string();
    return options;
}

// On no screen, drawn by the processor: wlroots' compositors (labwc, sway).
void AddHeadlessWlroots(ChildProcess::Options& options)
{
    options.environment["WLR_BACKENDS"] = "headless";
    options.environment["WLR_RENDERER"] = "pixman";
}

// An XWayland server starts only where the sockets' directory is as X
// servers share it: open to all, and sticky. A fresh /tmp may not have it
// yet.
void PrepareXSocketDirectory()
{
    namespace fs = std::filesystem;
    const fs::path sockets = "/tmp/.X11-unix";
    fs::create_directories(sockets);
    if ((fs::status(sockets).permissions() & fs::perms::sticky_bit) == fs::perms::none)
        fs::permissions(sockets, fs::perms::all | fs::perms::sticky_bit);
}

std::filesystem::path OnPath(const std::string& program)
{
    std::istringstream directories(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");
    std::string directory;
    while (std::getline(directories, directory, ':'))
        if (access((std::filesystem::path(directory) / program).c_str(), X_OK) == 0)
            return std::filesystem::path(directory) / program;
    throw std::runtime_error(program + " is not installed");
}

// kwin_wayland carries a file capability, to raise its own limits. A system
// may refuse file capabilities, as a container may, and then kwin_wayland
// cannot even be started. So it is tried first, with the compositor's
// surroundings. A plain copy has no capability, and runs the same without.
std::string RunnableKWinWayland(const std::filesystem::path& home, const ChildProcess::Options& options)
{
    ChildProcess trial({"kwin_wayland", "--version"}, options);
    if (trial.WaitForExit(std::chrono::seconds(10)) == 0)
        return "kwin_wayland";
    const std::filesystem::path copy = home / "kwin_wayland";
    std::filesystem::copy_file(OnPath("kwin_wayland"), copy);
    return copy.string();
}

// sway will not run as root: a test run as root runs it as a user of its own,
// which script/bootstrap test adds; a test run by another user, as that user.
constexpr const char* SWAY_USER = "velmora-desktop";

std::optional<ChildProcess::RunAs> SwayUser()
{
    if (getuid() != 0)
        return std::nullopt;
    const passwd* user = getpwnam(SWAY_USER);
    if (!user)
        throw std::runtime_error(std::string("sway will not run as root, and there is no user ") + SWAY_USER
                                 + " to run it as: script/bootstrap test adds it");
    return ChildProcess::RunAs{user->pw_uid, user->pw_gid};
}

// Hands a directory and all in it to a user.
void GiveTo(const std::filesystem::path& directory, const ChildProcess::RunAs& user)
{
    if (lchown(directory.c_str(), user.user, user.group) != 0)
        throw std::runtime_error("cannot hand " + directory.string() + " to sway's user");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
        if (lchown(entry.path().c_str(), user.user, user.group) != 0)
            throw std::runtime_error("cannot hand " + entry.path().string() + " to sway's user");
}

} // namespace

void WaylandCompositor::StartWeston()
{
    // weston names its X display in its log alone, once it listens there.
    const std::filesystem::path log = m_home.Path() / "weston.log";
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"weston", "--backend=headless-backend.so", "--socket=velmora-test", "--xwayland",
                                 "--idle-time=0", "--log=" + log.string()},
        CompositorOptions(m_home.Path(), Runtime(), Log()));
    const std::string listening = "xserver listening on display ";
    std::string text;
    if (!PollUntil([&] { return (text = FileBytes(log)).find(listening) != std::string::npos; }))
        throw std::runtime_error(StartFailure(WindowManagerKind::Weston, "offered no X display", Log()) + text);
    const std::size_t start = text.find(listening) + listening.size();
    std::ofstream(Announced()) << "velmora-test " << text.substr(start, text.find('\n', start) - start) << "\n";
}

void WaylandCompositor::StartLabwc()
{
    // No panel and no start-up programs. Its X server starts at once rather
    // than at the first X program's connection, and stays while programs
    // come and go.
    const std::filesystem::path configuration = m_home.Path() / "labwc";
    std::filesystem::create_directory(configuration);
    std::ofstream(configuration / "rc.xml")
        << "<?xml version=\"1.0\"?>\n"
           "<labwc_config><core><xwaylandPersistence>yes</xwaylandPersistence></core></labwc_config>\n";
    ChildProcess::Options options = CompositorOptions(m_home.Path(), Runtime(), Log());
    AddHeadlessWlroots(options);
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"labwc", "-C", configuration.string(), "-s", AnnounceCommand()}, options);
}

void WaylandCompositor::StartKWinWayland()
{
    PrepareXSocketDirectory();
    m_bus = std::make_unique<SessionBus>(m_home.Path());
    ChildProcess::Options options = CompositorOptions(m_home.Path(), Runtime(), Log());
    options.environment["DBUS_SESSION_BUS_ADDRESS"] = m_bus->Address();
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{RunnableKWinWayland(m_home.Path(), options), "--virtual", "--xwayland", "--width",
                                 std::to_string(XServer::WIDTH), "--height", std::to_string(XServer::HEIGHT),
                                 "--socket", "velmora-test", AnnounceCommand()},
        options);
}

void WaylandCompositor::StartSway()
{
    // No bar, no wallpaper, no key bindings: sway's own rules alone, and its
    // X server from the start. Its X server lets in only its own user. The
    // test's user, whose programs go on this desktop, is let in too, before
    // the displays are announced.
    PrepareXSocketDirectory();
    const std::filesystem::path configuration = m_home.Path() / "sway";
    const std::string testUser = getpwuid(getuid())->pw_name;
    std::ofstream(configuration) << "xwayland force\n"
                                 << "exec " << AnnounceCommand("xhost +si:localuser:" + testUser) << "\n";
    ChildProcess::Options options = CompositorOptions(m_home.Path(), Runtime(), Log());
    AddHeadlessWlroots(options);
    options.runAs = SwayUser();
    if (options.runAs)
        GiveTo(m_home.Path(), *options.runAs);
    m_process = std::make_unique<ChildProcess>(std::vector<std::string>{"sway", "-c", configuration.string()},
                                               options);
}
