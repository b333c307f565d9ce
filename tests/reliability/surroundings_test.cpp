#include "support/animation.h"
#include "support/promises.h"
#include "support/velmora_test.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

// Surroundings the program may be started in, each of which must leave it
// doing what it always does.
struct Surroundings
{
    std::string name;
    ChildProcess::Options options;
    std::vector<std::string> arguments;
    bool errorsSeen = false; // standard error goes to the test's file, which must stay empty
};

void PrintTo(const Surroundings& surroundings, std::ostream* out)
{
    *out << surroundings.name;
}

// Errors go to the test's file wherever the case leaves standard error alone.
Surroundings WithErrorsSeen(std::string name)
{
    return {std::move(name), {}, {}, true};
}

Surroundings Locale(const std::string& name, const std::string& locale)
{
    Surroundings surroundings = WithErrorsSeen(name);
    surroundings.options.environment["LANG"] = locale;
    surroundings.options.unsetEnvironment = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE"};
    return surroundings;
}

Surroundings StandardStreamsClosed()
{
    Surroundings surroundings{"StandardStreamsClosed", {}, {}, false};
    surroundings.options.closeStandardStreams = true;
    return surroundings;
}

Surroundings StandardStreamsOnAFullDevice()
{
    Surroundings surroundings{"StandardStreamsOnAFullDevice", {}, {}, false};
    surroundings.options.standardInput = "/dev/full";
    surroundings.options.standardOutput = "/dev/full";
    surroundings.options.standardError = "/dev/full";
    return surroundings;
}

// A display on which every frame takes longer than the program's redraw
// interval. So the timer is due again as soon as a frame is done. The main
// loop must still go idle, since that is when wxWidgets destroys a closed
// window.
Surroundings FramesSlowerThanTheRedrawInterval()
{
    Surroundings surroundings = WithErrorsSeen("FramesSlowerThanTheRedrawInterval");
    SlowEveryFrame(surroundings.options);
    return surroundings;
}

// About 1.3 MB of arguments, within the kernel's 2 MB for arguments and
// environment together, and one of them as long as a single one may be.
Surroundings HugeArgumentList()
{
    Surroundings surroundings = WithErrorsSeen("HugeArgumentList");
    for (int i = 0; i < 20000; ++i)
        surroundings.arguments.push_back("--argument-" + std::to_string(i) + std::string(40, 'x'));
    surroundings.arguments.push_back(std::string(128 * 1024 - 1, 'y'));
    return surroundings;
}

// The options that GTK and X programs take, each of which would change what
// the program shows or make it end at once if the toolkit saw it.
Surroundings ToolkitOptions()
{
    Surroundings surroundings = WithErrorsSeen("ToolkitOptions");
    surroundings.arguments = {"--display=:77", "--display", ":77",  "--g-fatal-warnings", "--name=x", "--class=Other",
                              "--help",        "--version", "-h",   "no-such-file.txt",   ""};
    return surroundings;
}

// Every byte but the terminating zero, text that is not UTF-8, and words
// that look like the toolkit's own options.
Surroundings BinaryArguments()
{
    Surroundings surroundings = WithErrorsSeen("BinaryArguments");
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    surroundings.arguments = {everyByte, "\xff\xfe\xc0\x80", "\x1b[2J\x07", "-", "--", "--display", "\n",
                              "--gtk-module=\xe9"};
    return surroundings;
}

class SurroundingsTest : public VelmoraTest, public testing::WithParamInterface<Surroundings>
{
};

TEST_P(SurroundingsTest, LeaveTheProgramShowingAndTurningTheBallUntilItIsClosed)
{
    StartDesktop();
    ASSERT_NO_FATAL_FAILURE(StartProgram(GetParam().arguments, GetParam().options));
    EXPECT_EQ(client->Title(window), promised::TITLE);
    EXPECT_EQ(client->Strings(window, "WM_CLASS"), (std::vector<std::string>{"velmora", "Velmora"}));
    EXPECT_TRUE(IsAnimating([&] { return Canvas(); }));

    client->Close(window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    if (GetParam().errorsSeen)
    {
        EXPECT_EQ(Errors(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Case, SurroundingsTest,
                         testing::Values(StandardStreamsClosed(), StandardStreamsOnAFullDevice(),
                                         Locale("LangC", "C"), Locale("Utf8Locale", "C.UTF-8"),
                                         Locale("NonExistentLocale", "xx_XX.UTF-8"),
                                         FramesSlowerThanTheRedrawInterval(), ToolkitOptions(),
                                         HugeArgumentList(), BinaryArguments()),
                         [](const testing::TestParamInfo<Surroundings>& info) { return info.param.name; });

} // namespace
