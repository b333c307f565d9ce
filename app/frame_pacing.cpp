/*
 * Drawn's timing decides whether Tick or Idle grants the next frame.
 */
#include "frame_pacing.h"

#include "window_constants.h"

bool FramePacing::Tick()
{
    if (m_next == NextFrame::InIdleAfterTick)
        m_next = NextFrame::InIdle;
    return m_next == NextFrame::AtTick;
}

bool FramePacing::Idle()
{
    // Stays true until Drawn is called, whatever ticks come between.
    return m_next == NextFrame::InIdle;
}

void FramePacing::Drawn(std::chrono::steady_clock::duration took)
{
    m_next = took >= REDRAW_INTERVAL ? NextFrame::InIdleAfterTick : NextFrame::AtTick;
}
