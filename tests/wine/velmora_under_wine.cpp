#include "velmora_under_wine.h"

#include <utility>

std::unique_ptr<ChildProcess> StartUnderWine(const std::string& program, const XServer& server, const WineServer& wine,
                                             const std::vector<std::string>& arguments, ChildProcess::Options options)
{
    std::vector<std::string> command{VELMORA_WINE, program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    wine.AddTo(options);
    options.environment["DISPLAY"] = server.Display();
    return std::make_unique<ChildProcess>(command, options);
}

std::unique_ptr<ChildProcess> StartVelmoraUnderWine(const XServer& server, const WineServer& wine,
                                                    const std::vector<std::string>& arguments,
                                                    ChildProcess::Options options)
{
    return StartUnderWine(VELMORA_EXE, server, wine, arguments, std::move(options));
}
