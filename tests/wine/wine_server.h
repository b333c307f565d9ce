#pragma once

#include "support/child_process.h"

#include <memory>

// A Wine server of a test's own, on the Wine prefix that CTest made for this
// run of the suite. When the object goes, also when an assertion fails, the
// server ends every Windows process it serves, and then itself.
class WineServer
{
public:
    WineServer();
    ~WineServer();

    WineServer(const WineServer&) = delete;
    WineServer& operator=(const WineServer&) = delete;

    // Puts into a program's environment what running on this server takes.
    void AddTo(ChildProcess::Options& options) const;

private:
    std::unique_ptr<ChildProcess> m_process;
};
