#pragma once

#include <chrono>
#include <cstdlib>
#include <thread>

// How many times longer than usual to wait: VELMORA_TIME_SCALE, which
// script/test sets when it runs the program under valgrind.
inline int TimeScale()
{
    static const int scale = [] {
        const char* value = std::getenv("VELMORA_TIME_SCALE");
        return value && std::atoi(value) > 0 ? std::atoi(value) : 1;
    }();
    return scale;
}

// Checks a condition until it holds or the time is up; returns whether it held.
template <typename Condition>
bool PollUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout * TimeScale();
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Checks a condition at every look for the whole time, for what must stay
// so rather than come about; returns whether it held at each.
template <typename Condition>
bool HoldsThroughout(Condition condition, std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration * TimeScale();
    do
    {
        if (!condition())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
    return condition();
}
