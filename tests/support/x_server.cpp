#include "x_server.h"

#include "poll.h"
#include "x_client.h"

#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace
{

// The first line a child writes to this descriptor: Xvfb its display number
// and dbus-daemon its address, each once it accepts clients.
std::string ReadLine(int descriptor)
{
    std::string line;
    pollfd ready{descriptor, POLLIN, 0};
    while (::poll(&ready, 1, 10000) == 1)
    {
        char c;
        if (read(descriptor, &c, 1) != 1 || c == '\n')
            break;
        line += c;
    }
    return line;
}

// A session bus that offers no services to start: KWin asks for some
// (global shortcuts), and a started one would outlive the bus.
constexpr const char* BUS_CONFIGURATION = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=@DIRECTORY@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

XServer::XServer(const std::vector<std::string>& extraArguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");

    std::vector<std::string> arguments{"Xvfb",
                                       "-displayfd",
                                       std::to_string(pipeEnds[1]),
                                       "-screen",
                                       "0",
                                       std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + "x24",
                                       "-nolisten",
                                       "tcp"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    m_process = std::make_unique<ChildProcess>(arguments);
    close(pipeEnds[1]);
    const std::string number = ReadLine(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    m_display = ":" + number;
}

std::string Name(WindowManagerKind kind)
{
    switch (kind)
    {
    case WindowManagerKind::KWin:
        return "KWin";
    case WindowManagerKind::Ctwm:
        return "Ctwm";
    case WindowManagerKind::Openbox:
        break;
    }
    return "Openbox";
}

void PrintTo(WindowManagerKind kind, std::ostream* stream)
{
    *stream << Name(kind);
}

WindowManager::WindowManager(const XServer& server, WindowManagerKind kind)
{
    if (kind == WindowManagerKind::KWin)
        StartKWin(server);
    else
    {
        ChildProcess::Options options;
        options.environment["DISPLAY"] = server.Display();
        // ctwm without the workspace manager window it shows by default.
        const std::vector<std::string> command =
            kind == WindowManagerKind::Ctwm ? std::vector<std::string>{"ctwm", "-W"} : std::vector<std::string>{"openbox"};
        m_process = std::make_unique<ChildProcess>(command, options);
    }

    // KWin takes two seconds to announce itself on an idle machine, and
    // several times that beside a build.
    XClient client(server.Display());
    if (!PollUntil([&] { return client.HasWindowManager(); }, std::chrono::seconds(30)))
        throw std::runtime_error(Name(kind) + " did not start");
}

void WindowManager::StartKWin(const XServer& server)
{
    m_home = std::make_unique<TemporaryDirectory>();
    const std::filesystem::path configuration = m_home->Path() / "bus.conf";
    std::string text = BUS_CONFIGURATION;
    text.replace(text.find("@DIRECTORY@"), std::string("@DIRECTORY@").size(), m_home->Path().string());
    std::ofstream(configuration) << text;

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    m_bus = std::make_unique<ChildProcess>(std::vector<std::string>{"dbus-daemon", "--nofork",
                                                                    "--config-file=" + configuration.string(),
                                                                    "--print-address=" + std::to_string(pipeEnds[1])});
    close(pipeEnds[1]);
    const std::string address = ReadLine(pipeEnds[0]);
    close(pipeEnds[0]);
    if (address.empty())
        throw std::runtime_error("dbus-daemon did not start");

    const std::filesystem::path runtime = m_home->Path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    ChildProcess::Options options;
    options.environment = {
        {"DISPLAY", server.Display()},
        {"DBUS_SESSION_BUS_ADDRESS", address},
        {"HOME", m_home->Path().string()},
        {"XDG_CONFIG_HOME", (m_home->Path() / "config").string()},
        {"XDG_CACHE_HOME", (m_home->Path() / "cache").string()},
        {"XDG_DATA_HOME", (m_home->Path() / "data").string()},
        {"XDG_RUNTIME_DIR", runtime.string()},
        // Compositing on a virtual screen only costs time: the frame and
        // the placement are the same without it, and the screen shows the
        // windows themselves.
        {"KWIN_COMPOSE", "N"},
    };
    m_process = std::make_unique<ChildProcess>(std::vector<std::string>{"kwin_x11"}, options);
}
