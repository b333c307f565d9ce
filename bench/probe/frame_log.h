#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// What the probe learns about one process, one presented frame at a time.
// Recording takes no lock and allocates nothing: the table is fixed in size
// and filled on the one thread that presents frames.
class FrameLog
{
public:
    // Time points are nanoseconds on CLOCK_MONOTONIC. Frames presented
    // before `start` plus `warmupNs` stay out of the steady-state figures.
    FrameLog(std::int64_t startNs, std::int64_t warmupNs);

    // `cpuNs` is the whole process's CPU time, `threadCpuNs` that of the
    // thread that presents the frames.
    void Record(std::int64_t presentedNs, std::int64_t cpuNs, std::int64_t threadCpuNs);
    void SetDrawableSize(unsigned width, unsigned height);
    bool HasFrames() const { return m_frames > 0; }

    // One figure a line, "name value", read by the bench runner.
    void WriteFigures(std::FILE* out, long peakRssKb) const;

private:
    static constexpr std::size_t CAPACITY = 1 << 17;

    std::int64_t m_startNs;
    std::int64_t m_warmupNs;
    std::int64_t m_firstNs = 0;
    std::int64_t m_windowStartNs = 0;
    std::int64_t m_windowStartCpuNs = 0;
    std::int64_t m_windowStartThreadCpuNs = 0;
    std::int64_t m_lastNs = 0;
    std::int64_t m_lastCpuNs = 0;
    std::int64_t m_lastThreadCpuNs = 0;
    std::size_t m_frames = 0;
    std::size_t m_windowFrames = 0;
    std::size_t m_intervalCount = 0;
    unsigned m_width = 0;
    unsigned m_height = 0;
    std::int64_t m_intervals[CAPACITY];
};
