#pragma once

#include <chrono>
#include <optional>
#include <string>

// How long a buffer swap keeps a program waiting on a kind of display:
// - Xvfb returns at once;
// - a driver that syncs to the vertical blank returns at the next one;
// - a driver that queues one frame waits only while the flip it queued last
//   is still pending;
// - a slow GPU or a remote link simply takes its time.
// One model serves one process, on its one drawing thread.
class DisplayModel
{
public:
    using Clock = std::chrono::steady_clock;

    // "immediate", "vblank:HZ", "queued:HZ" or "takes:MS"; nothing for
    // anything else.
    static std::optional<DisplayModel> Parse(const std::string& text);

    // When a swap called at `called`, whose real swap returned at
    // `returned`, returns to the program.
    Clock::time_point SwapReturnsAt(Clock::time_point called, Clock::time_point returned);

private:
    enum class Kind
    {
        Immediate,
        Vblank,
        Queued,
        Takes,
    };

    DisplayModel(Kind kind, Clock::duration period)
        : m_kind(kind)
        , m_period(period)
    {
    }

    // The first vertical blank strictly after `time`, on a grid that starts
    // at the clock's epoch.
    Clock::time_point NextVblankAfter(Clock::time_point time) const;

    Kind m_kind;
    Clock::duration m_period;
    Clock::time_point m_pendingFlip{};
};
