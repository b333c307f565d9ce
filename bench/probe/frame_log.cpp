/*
 * Collects time stamps and CPU readings frame by frame and turns them into text figures at the
 * end. Record() passes through a warm-up that starts at the first presented frame, then opens a
 * measuring window and stores the gaps between frames. WriteFigures() derives its averages from
 * the readings at the window's two ends and its percentiles from the stored gaps.
 */
#include "frame_log.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr double NS_PER_MS = 1e6;

// Nearest-rank percentile; sorts the copy it is given.
std::int64_t Percentile(std::vector<std::int64_t> values, double fraction)
{
    std::sort(values.begin(), values.end());
    // Adding 0.5 before the cut rounds to the nearest index: with 10 values, 0.50 gives 5.0 and
    // index 5, 0.99 gives 9.41 and index 9. The list must not be empty, or size() - 1 wraps
    // around; WriteFigures returns before that case.
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[rank];
}

} // namespace

FrameLog::FrameLog(std::int64_t startNs, std::int64_t warmupNs)
    : m_startNs(startNs)
    , m_warmupNs(warmupNs)
{
}

void FrameLog::Record(std::int64_t presentedNs, std::int64_t cpuNs, std::int64_t threadCpuNs)
{
    if (m_frames++ == 0)
        m_firstNs = presentedNs;

    if (m_windowFrames > 0)
    {
        // Once the table is full, frames still count towards the rate, while the percentiles keep
        // to the first 131072 gaps.
        if (m_intervalCount < CAPACITY)
            m_intervals[m_intervalCount++] = presentedNs - m_lastNs;
        ++m_windowFrames;
    }
    else if (presentedNs - m_firstNs >= m_warmupNs)
    {
        // With a warm-up of 1000 ms and frames at 0, 900, 1100 and 1300 ms, the window opens at
        // 1100 and the first stored gap is 200 ms.
        m_windowStartNs = presentedNs;
        m_windowStartCpuNs = cpuNs;
        m_windowStartThreadCpuNs = threadCpuNs;
        m_windowFrames = 1;
    }
    // Updated after the branches, since the gap above needs the previous frame's time.
    m_lastNs = presentedNs;
    m_lastCpuNs = cpuNs;
    m_lastThreadCpuNs = threadCpuNs;
}

void FrameLog::SetDrawableSize(unsigned width, unsigned height)
{
    m_width = width;
    m_height = height;
}

void FrameLog::WriteFigures(std::FILE* out, long peakRssKb) const
{
    std::fprintf(out, "frames %zu\n", m_frames);
    std::fprintf(out, "drawable %ux%u\n", m_width, m_height);
    std::fprintf(out, "first_frame_ms %.3f\n", static_cast<double>(m_firstNs - m_startNs) / NS_PER_MS);
    std::fprintf(out, "peak_rss_kb %ld\n", peakRssKb);

    // The frame that opens the window is its zero point, not one of its frames.
    if (m_intervalCount == 0)
        return;
    const std::vector<std::int64_t> intervals(m_intervals, m_intervals + m_intervalCount);
    // 301 frames in the window span 300 gaps; over 5 seconds that makes 60 fps.
    const double counted = static_cast<double>(m_windowFrames - 1);
    const double seconds = static_cast<double>(m_lastNs - m_windowStartNs) / 1e9;
    std::fprintf(out, "steady_frames %zu\n", m_windowFrames - 1);
    std::fprintf(out, "fps %.3f\n", counted / seconds);
    std::fprintf(out, "cpu_ms_per_frame %.4f\n", static_cast<double>(m_lastCpuNs - m_windowStartCpuNs) / NS_PER_MS / counted);
    std::fprintf(out, "main_thread_cpu_ms_per_frame %.4f\n",
                 static_cast<double>(m_lastThreadCpuNs - m_windowStartThreadCpuNs) / NS_PER_MS / counted);
    std::fprintf(out, "interval_p50_ms %.3f\n", static_cast<double>(Percentile(intervals, 0.50)) / NS_PER_MS);
    std::fprintf(out, "interval_p99_ms %.3f\n", static_cast<double>(Percentile(intervals, 0.99)) / NS_PER_MS);
}
