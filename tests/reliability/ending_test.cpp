#include "support/animation.h"
#include "support/velmora_test.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

namespace
{

// The ways the animating program is ended other than by closing its window.
struct Ending
{
    const char* name;
    bool signalsTheXServer; // else the program itself
    int signalNumber;
    int status;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

const Ending ENDINGS[] = {
    // SIGTERM (the session ending, kill) and SIGINT (Ctrl+C in the terminal
    // it was started from) end it at once, by their default action: it holds
    // no data that a tidier ending could save.
    {"SigTermToTheProgram", false, SIGTERM, 128 + SIGTERM},
    {"SigIntToTheProgram", false, SIGINT, 128 + SIGINT},
    // The X server goes away under the program, as when the session ends or
    // a remote display's connection drops. It shuts down in order, or
    // vanishes. GDK's handler for a lost display ends the program with
    // status 1 at its next request, with no hang and no crash.
    {"XServerShutsDown", true, SIGTERM, 1},
    {"XServerVanishes", true, SIGKILL, 1},
};

class EndingTest : public VelmoraTest, public testing::WithParamInterface<Ending>
{
};

TEST_P(EndingTest, EndsTheAnimatingProgramPromptly)
{
    StartDesktop(WindowManagerKind::None);
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(IsAnimating([&] { return Canvas(); }));
    // The test's own connection goes first: Xlib would end this test on losing it.
    client.reset();

    ChildProcess& target = GetParam().signalsTheXServer ? desktop->XServerProcess() : *program;
    target.Signal(GetParam().signalNumber);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Way, EndingTest, testing::ValuesIn(ENDINGS),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
