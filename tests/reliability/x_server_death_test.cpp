#include "animation.h"

#include "support/velmora.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace
{

// The X server going away under the animating program, as when the session
// ends or a remote display's connection drops, either shutting down in
// order (SIGTERM) or vanishing (SIGKILL). GDK's handler for a lost display
// ends the program with status 1 at its next request: no hang, no crash.
class XServerDeathTest : public testing::TestWithParam<int>
{
};

TEST_P(XServerDeathTest, EndsTheProgramPromptlyWithStatusOne)
{
    XServer server;
    std::unique_ptr<ChildProcess> program = StartVelmora(server);
    {
        // Our own connection goes first: Xlib would end this test on losing it.
        XClient client(server.Display());
        const std::optional<Window> window = WaitForMainWindow(client);
        ASSERT_TRUE(window) << "the main window did not appear";
        ASSERT_TRUE(IsAnimating(client, *window));
    }

    server.Process().Signal(GetParam());
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 1);
}

INSTANTIATE_TEST_SUITE_P(ServerSignal, XServerDeathTest, testing::Values(SIGTERM, SIGKILL),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
