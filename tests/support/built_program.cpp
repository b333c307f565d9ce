/*
 * Puts together the command and environment the program is started with: the wrapper's words, then
 * the program, then the caller's arguments. The slow pace is only a matter of environment, so it
 * has to be in the options before the start.
 */
#include "built_program.h"

#include <cstdlib>
#include <sstream>

std::unique_ptr<ChildProcess> StartBuiltProgram(const std::vector<std::string>& arguments,
                                                const ChildProcess::Options& options)
{
    std::vector<std::string> command;
    const char* wrapper = std::getenv("VELMORA_WRAPPER");
    // Split at white space alone, so quotes do not hold a word together. Unset or blank, it adds
    // nothing and the program comes first.
    std::istringstream words(wrapper ? wrapper : "");
    for (std::string word; words >> word;)
        command.push_back(word);
    const char* program = std::getenv("VELMORA_PROGRAM");
    command.push_back(program ? program : VELMORA_EXECUTABLE);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(command, options);
}

void SlowEveryFrame(ChildProcess::Options& options)
{
    options.environment["LD_PRELOAD"] = VELMORA_SLOW_SWAP;
    // AddressSanitizer refuses to start behind a preloaded library unless told
    // not to check; this one replaces nothing that it intercepts.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    // Ours comes last so that it overrides an earlier setting: "detect_leaks=0" becomes
    // "detect_leaks=0:verify_asan_link_order=0". This replaces any ASAN_OPTIONS already in the
    // options.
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
