#include "animation.h"

#include "support/velmora.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace
{

// SIGTERM (the session ending, kill) and SIGINT (Ctrl+C in the terminal it
// was started from) end the animating program at once, by their default
// action: it holds no data that a tidier ending could save.
class EndingSignalTest : public testing::TestWithParam<int>
{
};

TEST_P(EndingSignalTest, EndsTheAnimatingProgramPromptly)
{
    XServer server;
    XClient client(server.Display());
    std::unique_ptr<ChildProcess> program = StartVelmora(server);
    const std::optional<Window> window = WaitForMainWindow(client);
    ASSERT_TRUE(window) << "the main window did not appear";
    ASSERT_TRUE(IsAnimating(client, *window));

    program->Signal(GetParam());
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 128 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signal, EndingSignalTest, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
