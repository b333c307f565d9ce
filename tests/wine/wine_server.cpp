#include "wine_server.h"

#include <utility>

WineServer::WineServer(std::string prefix)
    : m_prefix(std::move(prefix))
{
    ChildProcess::Options options;
    AddTo(options);
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{VELMORA_WINESERVER, "--foreground", "--persistent"}, options);
}

WineServer::~WineServer()
{
    ChildProcess::Options options;
    AddTo(options);
    ChildProcess ending({VELMORA_WINESERVER, "--kill"}, options);
    ending.WaitForExit(std::chrono::seconds(10));
    // Should it not have ended, the process object kills it.
    m_process->WaitForExit(std::chrono::seconds(10));
}

void WineServer::AddTo(ChildProcess::Options& options) const
{
    options.environment["WINEPREFIX"] = m_prefix;
    // Wine's own messages stay out of the program's standard error.
    options.environment["WINEDEBUG"] = "-all";
}
