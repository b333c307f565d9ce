#pragma once

#include <chrono>

// When the main window draws the frame a tick of its redraw timer asks for.
// At the tick, as a rule. But GLib arms the next tick from the time this one
// began, so after a frame that took the whole interval the next tick is due
// at once, and a timer that is always due keeps the main loop from GTK's
// layout (a new window size) and wxWidgets' idle time (CallAfter, a closed
// window's destruction). So the tick after such a frame has it drawn in the
// idle time after that work rather than skip it, and the frames still come
// as fast as the display allows; ticks that come meanwhile merge into it.
class FramePacing
{
public:
    // A tick: whether to draw its frame now.
    bool Tick();
    // The main loop has nothing more urgent to do: whether a frame waits
    // for that.
    bool Idle();
    // A frame has been drawn, in this long.
    void Drawn(std::chrono::steady_clock::duration took);

private:
    enum class NextFrame
    {
        AtTick,
        InIdleAfterTick,
        InIdle,
    };
    NextFrame m_next = NextFrame::AtTick;
};
