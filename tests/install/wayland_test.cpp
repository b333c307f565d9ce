#include "window_capture.h"

#include "support/file_bytes.h"
#include "support/poll.h"
#include "support/temporary_directory.h"
#include "support/velmora.h"

#include <gtest/gtest.h>

#include <csignal>

namespace
{

const std::string WAYLAND_SOCKET = "velmora-test";

// weston on its headless backend with XWayland, in a runtime directory of its
// own. It picks a free X display itself and names it in its log.
class Weston
{
public:
    explicit Weston(const std::filesystem::path& runtimeDirectory)
    {
        const std::filesystem::path log = runtimeDirectory / "weston.log";
        ChildProcess::Options options;
        options.environment["XDG_RUNTIME_DIR"] = runtimeDirectory.string();
        options.unsetEnvironment = {"WAYLAND_DISPLAY", "DISPLAY"};
        m_process = std::make_unique<ChildProcess>(
            std::vector<std::string>{"weston", "--backend=headless-backend.so", "--socket=" + WAYLAND_SOCKET,
                                     "--xwayland", "--idle-time=0", "--log=" + log.string()},
            options);

        const std::string listening = "xserver listening on display ";
        std::string text;
        std::size_t start = 0;
        std::size_t end = 0;
        const auto named = [&] {
            text = FileBytes(log);
            start = text.find(listening);
            end = start == std::string::npos ? start : text.find('\n', start);
            return end != std::string::npos;
        };
        if (!PollUntil(named))
            throw std::runtime_error("weston did not offer an X display:\n" + text);
        start += listening.size();
        m_xDisplay = text.substr(start, end - start);
    }

    // Ended gently, so that weston ends XWayland and its own helpers too.
    ~Weston()
    {
        m_process->Signal(SIGTERM);
        m_process->WaitForExit(std::chrono::seconds(10));
    }

    const std::string& XDisplay() const { return m_xDisplay; }

private:
    std::unique_ptr<ChildProcess> m_process;
    std::string m_xDisplay;
};

TEST(WaylandDesktop, WithWaylandAndXDisplaysBothSetTheWindowAppearsOnTheXDisplayAndTurns)
{
    TemporaryDirectory runtime;
    const Weston weston(runtime.Path());

    ChildProcess::Options options;
    options.environment = {{"WAYLAND_DISPLAY", WAYLAND_SOCKET},
                           {"DISPLAY", weston.XDisplay()},
                           {"XDG_RUNTIME_DIR", runtime.Path().string()}};
    ChildProcess program({VELMORA_EXECUTABLE}, options);

    XClient client(weston.XDisplay());
    Window window = 0;
    ASSERT_NO_FATAL_FAILURE(WaitForMainWindow(client, window)) << "on the X display";

    const std::string first = WindowContents(weston.XDisplay(), window);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(PollUntil([&] { return WindowContents(weston.XDisplay(), window) != first; }))
        << "the ball does not turn";
}

} // namespace
