// Preloaded into a program that draws with GLX, this counts the frames the
// program presents, from outside it: it wraps glXSwapBuffers, and when the
// process exits it writes its figures to the file named by VELMORA_PROBE_OUT.
// VELMORA_PROBE_T0_NS is the launcher's CLOCK_MONOTONIC time just before it
// started the process; VELMORA_PROBE_WARMUP_MS is how long after the first
// frame the steady-state figures begin. VELMORA_DISPLAY_MODEL names the kind
// of display whose swaps it plays (see DisplayModel); Xvfb's own, which
// returns at once, when it is unset.
#include "frame_log.h"

#include "support/display_model.h"
#include "support/swap_wrapper.h"

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <new>
#include <optional>
#include <thread>

namespace
{

std::int64_t ToNs(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return ToNs(now);
}

// Every thread of the process, so that the renderer's own threads count
// too, or only the calling one.
std::int64_t CpuNs(clockid_t clock)
{
    timespec cpu{};
    clock_gettime(clock, &cpu);
    return ToNs(cpu);
}

std::int64_t EnvironmentNumber(const char* name, std::int64_t fallback)
{
    const char* text = std::getenv(name);
    return text ? std::strtoll(text, nullptr, 10) : fallback;
}

// Static storage, so that the recording never touches the program's heap.
alignas(FrameLog) unsigned char logStorage[sizeof(FrameLog)];
FrameLog* frameLog = nullptr;
const char* outPath = nullptr;
std::optional<DisplayModel> display;

__attribute__((constructor)) void StartProbe()
{
    const char* model = std::getenv("VELMORA_DISPLAY_MODEL");
    display = DisplayModel::Parse(model ? model : "immediate");
    outPath = std::getenv("VELMORA_PROBE_OUT");
    if (!outPath)
        return;
    frameLog = new (logStorage) FrameLog(EnvironmentNumber("VELMORA_PROBE_T0_NS", MonotonicNs()),
                                         EnvironmentNumber("VELMORA_PROBE_WARMUP_MS", 1000) * 1000000);
}

__attribute__((destructor)) void WriteProbeFigures()
{
    if (!frameLog)
        return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (std::FILE* out = std::fopen(outPath, "w"))
    {
        frameLog->WriteFigures(out, usage.ru_maxrss);
        std::fclose(out);
    }
}

} // namespace

void AroundSwapBuffers(Display* connection, GLXDrawable drawable, SwapBuffersFunction swapBuffers)
{
    const DisplayModel::Clock::time_point called = DisplayModel::Clock::now();
    swapBuffers(connection, drawable);
    if (display)
        std::this_thread::sleep_until(display->SwapReturnsAt(called, DisplayModel::Clock::now()));
    if (!frameLog)
        return;

    const bool first = !frameLog->HasFrames();
    frameLog->Record(MonotonicNs(), CpuNs(CLOCK_PROCESS_CPUTIME_ID), CpuNs(CLOCK_THREAD_CPUTIME_ID));
    if (first)
    {
        Window root;
        int x, y;
        unsigned width = 0, height = 0, border, depth;
        XGetGeometry(connection, drawable, &root, &x, &y, &width, &height, &border, &depth);
        frameLog->SetDrawableSize(width, height);
    }
}
