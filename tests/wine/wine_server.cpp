#include "wine_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

WineServer::WineServer(std::string prefix)
    : m_prefix(std::move(prefix))
{
    // Started and, below, ended as script/windows/wine-run starts and ends
    // its server, for the reasons given there.
    ChildProcess::Options options;
    AddTo(options);
    ChildProcess starting({VELMORA_WINESERVER, "--persistent"}, options);
    const std::optional<int> status = starting.WaitForExit(std::chrono::seconds(30));
    if (status != 0)
        ADD_FAILURE() << "no Wine server started on " << m_prefix;
}

WineServer::~WineServer()
{
    ChildProcess::Options options;
    AddTo(options);
    ChildProcess ending({VELMORA_WINESERVER, "--kill"}, options);
    ending.WaitForExit(std::chrono::seconds(10));
}

void WineServer::AddTo(ChildProcess::Options& options) const
{
    options.environment["WINEPREFIX"] = m_prefix;
    // Wine's own messages stay out of the program's standard error.
    options.environment["WINEDEBUG"] = "-all";
}
