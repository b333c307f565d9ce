/*
 * Performs one measured run: it creates a temporary file, starts the program with the probe's
 * settings in its environment, supervises it and then parses the file. The probe writes its
 * figures only as the process exits, so the run has to end by a normal close before there is
 * something to read. Each failure sets an error phrase that the runner prints after the program's
 * name.
 */
#include "run_once.h"

#include "support/child_process.h"
#include "support/poll.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace
{

constexpr std::chrono::seconds WINDOW_TIMEOUT(20);
constexpr std::chrono::seconds EXIT_TIMEOUT(10);

std::int64_t MonotonicNs()
{
    timespec now{};
    // Must be the clock the probe reads, because the probe subtracts this start time from its own
    // frame times.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

ChildProcess::Options ProbeOptions(const RunSettings& settings, const std::string& outPath, std::int64_t startNs)
{
    ChildProcess::Options options;
    const char* preloaded = std::getenv("LD_PRELOAD");
    // The probe goes first, ahead of libraries already preloaded, so that its wrapper is the one
    // found first: "probe.so:other.so".
    options.environment["LD_PRELOAD"] = settings.probe + (preloaded ? std::string(":") + preloaded : "");
    options.environment["VELMORA_PROBE_OUT"] = outPath;
    options.environment["VELMORA_PROBE_T0_NS"] = std::to_string(startNs);
    options.environment["VELMORA_PROBE_WARMUP_MS"] = std::to_string(settings.warmupMs);
    options.environment["VELMORA_DISPLAY_MODEL"] = settings.displayModel;
    return options;
}

bool Supervise(XClient& client, ChildProcess& process, double seconds, std::string& error)
{
    std::optional<Window> window;
    // Also stops when the process ends, so an early crash does not cost the whole timeout.
    if (!PollUntil([&] { return (window = client.FindWindowOf(process.Pid())) || !process.IsRunning(); },
                   WINDOW_TIMEOUT))
    {
        error = "showed no window";
        return false;
    }
    if (!window)
    {
        error = "ended before its window appeared";
        return false;
    }

    const auto runFor = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
    // Serves as a sleep that an early exit cuts short. The time includes the warm-up: 6 seconds
    // with 1000 ms of warm-up leave about 5 to measure.
    if (process.WaitForExit(runFor))
    {
        error = "ended while it was being measured";
        return false;
    }
    client.Close(*window);
    const std::optional<int> status = process.WaitForExit(EXIT_TIMEOUT);
    if (!status)
    {
        error = "did not end when its window was closed";
        return false;
    }
    if (*status != 0)
    {
        error = "did not exit cleanly";
        return false;
    }
    return true;
}

} // namespace

bool RunOnce(XClient& client, const std::string& program, const RunSettings& settings, Figures& figures,
             std::string& error)
{
    char outPath[] = "/tmp/velmora-probe-XXXXXX";
    // mkstemp replaces the X's in place, hence the writable array. The descriptor is closed at
    // once, as the probe opens the file by name.
    const int outFd = mkstemp(outPath);
    if (outFd < 0)
    {
        error = "cannot create a file for the figures";
        return false;
    }
    close(outFd);

    bool ok = false;
    {
        // The inner scope ends the child's lifetime before the file is read and removed, also when
        // supervision failed.
        ChildProcess process({program}, ProbeOptions(settings, outPath, MonotonicNs()));
        ok = Supervise(client, process, settings.seconds, error);
    }
    if (ok && !ReadFigures(outPath, figures))
    {
        error = "left no steady-state figures";
        ok = false;
    }
    std::remove(outPath);
    return ok;
}
