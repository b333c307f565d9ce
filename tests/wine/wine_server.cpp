#include "wine_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

WineServer::WineServer(std::string prefix)
    : m_prefix(std::move(prefix))
{
    // Started this way, as Wine itself starts a server, the command forks the
    // server and exits only once it takes requests. A server still setting up
    // when the test's first program came would have that program start a
    // second server on the same prefix, which fails.
    ChildProcess::Options options;
    AddTo(options);
    ChildProcess starting({VELMORA_WINESERVER, "--persistent"}, options);
    const std::optional<int> status = starting.WaitForExit(std::chrono::seconds(30));
    if (status != 0)
        ADD_FAILURE() << "no Wine server started on " << m_prefix;
}

WineServer::~WineServer()
{
    // Ends every Windows process the server serves, then the server, and
    // returns once it is gone.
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
