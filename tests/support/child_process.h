#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// A program started for a test. It is killed and reaped when the object goes,
// so that no test leaves a process behind, also when an assertion fails.
class ChildProcess
{
public:
    struct RunAs
    {
        uid_t user;
        gid_t group;
    };

    struct Options
    {
        std::map<std::string, std::string> environment; // added to or replacing ours
        std::vector<std::string> unsetEnvironment;
        std::string standardInput = "/dev/null";
        std::string standardOutput = "/dev/null";
        std::string standardError = "/dev/null";
        bool closeStandardStreams = false;
        // Another user to run it as, for a program that refuses to run as
        // root (sway); only root can start one so.
        std::optional<RunAs> runAs;
    };

    ChildProcess(const std::vector<std::string>& arguments, const Options& options);
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    bool IsRunning();
    void Signal(int signalNumber);

    // The exit status, or 128 + the signal that ended it; nothing on timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

private:
    bool Reap(int options);

    pid_t m_pid = -1;
    std::optional<int> m_status;
};
