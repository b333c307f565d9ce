#include "run_once.h"

#include "x_close.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace
{

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds WINDOW_TIMEOUT(20);
constexpr std::chrono::seconds EXIT_TIMEOUT(10);
constexpr std::chrono::milliseconds WINDOW_POLL(10);

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::vector<std::string> ProbeEnvironment(const RunSettings& settings, const std::string& outPath, std::int64_t startNs)
{
    std::vector<std::string> entries;
    std::string preload = "LD_PRELOAD=" + settings.probe;
    for (char** entry = environ; *entry; ++entry)
    {
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) == 0)
            preload += std::string(":") + (*entry + 11);
        else if (std::strncmp(*entry, "VELMORA_PROBE_", 14) != 0)
            entries.emplace_back(*entry);
    }
    entries.push_back(preload);
    entries.push_back("VELMORA_PROBE_OUT=" + outPath);
    entries.push_back("VELMORA_PROBE_T0_NS=" + std::to_string(startNs));
    entries.push_back("VELMORA_PROBE_WARMUP_MS=" + std::to_string(settings.warmupMs));
    return entries;
}

pid_t Start(const std::string& program, const std::vector<std::string>& environment)
{
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const pid_t pid = fork();
    if (pid == 0)
    {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    return pid;
}

bool HasExited(pid_t pid, int& status)
{
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Waits for SIGCHLD, for at most `timeout`.
void AwaitChildSignal(Clock::duration timeout)
{
    if (timeout <= Clock::duration::zero())
        return;
    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(timeout).count();
    const timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    sigtimedwait(&childSignal, nullptr, &wait);
}

// True when the process ends on its own before the deadline.
bool AwaitExit(pid_t pid, Clock::time_point deadline, int& status)
{
    while (!HasExited(pid, status))
    {
        if (Clock::now() >= deadline)
            return false;
        AwaitChildSignal(deadline - Clock::now());
    }
    return true;
}

void Kill(pid_t pid)
{
    int status = 0;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

bool Supervise(Display* display, pid_t pid, double seconds, std::string& error)
{
    int status = 0;
    Window window = 0;
    const Clock::time_point windowDeadline = Clock::now() + WINDOW_TIMEOUT;
    while (!(window = FindClosableWindow(display, pid)))
    {
        if (HasExited(pid, status))
        {
            error = "ended before its window appeared";
            return false;
        }
        if (Clock::now() >= windowDeadline)
        {
            error = "showed no window";
            Kill(pid);
            return false;
        }
        AwaitChildSignal(WINDOW_POLL);
    }

    const auto runFor = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (AwaitExit(pid, Clock::now() + runFor, status))
    {
        error = "ended while it was being measured";
        return false;
    }
    RequestClose(display, window);
    if (!AwaitExit(pid, Clock::now() + EXIT_TIMEOUT, status))
    {
        error = "did not end when its window was closed";
        Kill(pid);
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        error = "did not exit cleanly";
        return false;
    }
    return true;
}

} // namespace

bool RunOnce(Display* display, const std::string& program, const RunSettings& settings, Figures& figures,
             std::string& error)
{
    char outPath[] = "/tmp/velmora-probe-XXXXXX";
    const int outFd = mkstemp(outPath);
    if (outFd < 0)
    {
        error = "cannot create a file for the figures";
        return false;
    }
    close(outFd);

    const std::int64_t startNs = MonotonicNs();
    const pid_t pid = Start(program, ProbeEnvironment(settings, outPath, startNs));
    bool ok = pid > 0 && Supervise(display, pid, settings.seconds, error);
    if (pid <= 0)
        error = "cannot start";
    if (ok && !ReadFigures(outPath, figures))
    {
        error = "left no steady-state figures";
        ok = false;
    }
    std::remove(outPath);
    return ok;
}
