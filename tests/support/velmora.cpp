#include "velmora.h"

#include <cstdlib>
#include <sstream>

namespace
{

// A command to run the program under, such as valgrind: the words of
// VELMORA_WRAPPER, which script/test sets to valgrind for its memcheck run
// and to qemu-user for its arm64 run.
std::vector<std::string> Wrapper()
{
    const char* wrapper = std::getenv("VELMORA_WRAPPER");
    std::istringstream words(wrapper ? wrapper : "");
    std::vector<std::string> command;
    for (std::string word; words >> word;)
        command.push_back(word);
    return command;
}

} // namespace

std::unique_ptr<ChildProcess> StartVelmora(const XServer& server, const std::vector<std::string>& arguments,
                                           ChildProcess::Options options)
{
    std::vector<std::string> command = Wrapper();
    // Another build of the program in place of this one's, such as the
    // installed arm64 package that script/test --arm64 runs under qemu-user.
    const char* program = std::getenv("VELMORA_PROGRAM");
    command.push_back(program ? program : VELMORA_EXECUTABLE);
    command.insert(command.end(), arguments.begin(), arguments.end());
    options.environment["DISPLAY"] = server.Display();
    return std::make_unique<ChildProcess>(command, options);
}

void SlowEveryFrame(ChildProcess::Options& options)
{
    options.environment["LD_PRELOAD"] = VELMORA_SLOW_SWAP;
    // AddressSanitizer refuses to start behind a preloaded library unless told
    // not to check; this one replaces nothing that it intercepts.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    options.environment["ASAN_OPTIONS"] =
        std::string(sanitizerOptions ? sanitizerOptions : "") + ":verify_asan_link_order=0";
}

ChildProcess::Options OptionsForPace(Pace pace)
{
    ChildProcess::Options options;
    if (pace == Pace::FramesSlowerThanTheRedrawInterval)
        SlowEveryFrame(options);
    return options;
}

const char* PaceName(Pace pace)
{
    return pace == Pace::Full ? "Full" : "FramesSlowerThanTheRedrawInterval";
}

void StartVelmoraAndWaitForWindow(const XServer& server, XClient& client, std::unique_ptr<ChildProcess>& program,
                                  Window& window, const std::vector<std::string>& arguments,
                                  const ChildProcess::Options& options)
{
    program = StartVelmora(server, arguments, options);
    WaitForMainWindow(client, window);
}
