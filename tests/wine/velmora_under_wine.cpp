/*
 * Launches Windows programs as children of the Wine loader, with the environment of both the
 * test's desktop and its Wine server.
 */
#include "velmora_under_wine.h"

#include <utility>

VelmoraUnderWineTest::VelmoraUnderWineTest(std::string prefix)
    : wine(std::move(prefix))
{
    windowTimeout = WINE_START_TIMEOUT;
}

std::unique_ptr<ChildProcess> VelmoraUnderWineTest::StartUnderWine(const std::string& program,
                                                                   const std::vector<std::string>& arguments,
                                                                   ChildProcess::Options options)
{
    // The desktop is dereferenced here, so StartDesktop() has to come first.
    desktop->AddTo(options);
    wine.AddTo(options);
    // Wine takes the program as its first argument, so {"a"} becomes wine, program, a.
    std::vector<std::string> command{VELMORA_WINE, program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(command, options);
}

std::unique_ptr<ChildProcess> VelmoraUnderWineTest::StartOnDesktop(const std::vector<std::string>& arguments,
                                                                   ChildProcess::Options options)
{
    // Lets the base class start velmora.exe through the same path as other programs.
    return StartUnderWine(VELMORA_EXE, arguments, std::move(options));
}
