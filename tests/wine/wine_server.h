#pragma once

#include "support/child_process.h"

#include <string>

// A Wine server of a test's own, on a Wine prefix that CTest made for this
// run of the suite: the shared one, unless another is named. When the object
// goes, also when an assertion fails, the server ends every Windows process
// it serves, and then itself.
class WineServer
{
public:
    explicit WineServer(std::string prefix = VELMORA_WINE_PREFIX);
    ~WineServer();

    WineServer(const WineServer&) = delete;
    WineServer& operator=(const WineServer&) = delete;

    // Puts into a program's environment what running on this server takes.
    void AddTo(ChildProcess::Options& options) const;

private:
    std::string m_prefix;
};
