/*
 * Turns a short text into a model of a display and works out from it when a buffer swap should
 * return. Only the queued kind carries state from one swap to the next, so its swaps have to be
 * passed in the order they happen.
 */
#include "display_model.h"

#include <algorithm>
#include <cstdlib>

std::optional<DisplayModel> DisplayModel::Parse(const std::string& text)
{
    if (text == "immediate")
        return DisplayModel(Kind::Immediate, Clock::duration::zero());

    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string kind = text.substr(0, colon);
    const std::string number = text.substr(colon + 1);
    char* end = nullptr;
    const long value = std::strtol(number.c_str(), &end, 10);
    if (number.empty() || *end != '\0' || value <= 0)
        return std::nullopt;

    const auto refresh = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / value));
    if (kind == "vblank")
        return DisplayModel(Kind::Vblank, refresh);
    if (kind == "queued")
        return DisplayModel(Kind::Queued, refresh);
    if (kind == "takes")
        return DisplayModel(Kind::Takes, std::chrono::milliseconds(value));
    return std::nullopt;
}

DisplayModel::Clock::time_point DisplayModel::NextVblankAfter(Clock::time_point time) const
{
    const auto sinceEpoch = time.time_since_epoch();
    // Whole periods since the epoch, plus one: with a 20 ms period, 45 ms gives 2 + 1 periods, so
    // 60 ms. A time exactly on a blank, 40 ms, also goes on to 60.
    return Clock::time_point((sinceEpoch / m_period + 1) * m_period);
}

DisplayModel::Clock::time_point DisplayModel::SwapReturnsAt(Clock::time_point called, Clock::time_point returned)
{
    switch (m_kind)
    {
    case Kind::Immediate:
        return returned;
    case Kind::Vblank:
        return NextVblankAfter(returned);
    case Kind::Queued:
    {
        // A frame queued while the last one still waits for its flip waits
        // for that flip, then is flipped itself at the blank after it.
        const Clock::time_point queued = std::max(returned, m_pendingFlip);
        // With a 20 ms period, a swap at 45 ms returns at once and leaves a flip pending at 60;
        // one at 47 returns at 60 and leaves 80.
        m_pendingFlip = NextVblankAfter(queued);
        return queued;
    }
    case Kind::Takes:
        // The time counts from the call, so the real swap's own share is not added on top.
        return std::max(returned, called + m_period);
    }
    return returned;
}
