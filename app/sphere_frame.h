#pragma once

#include "window_placement.h"

#include <wx/frame.h>
#include <wx/timer.h>

class SphereCanvas;

enum
{
    ID_REDRAW_TIMER = 6000
};

// The program's one window: a fixed-size frame whose client area is the
// sphere canvas, repainted on every tick of its redraw timer, or as often as
// the display allows where frames take longer than a tick.
class SphereFrame : public wxFrame
{
public:
    SphereFrame();
    ~SphereFrame() override;

    SphereCanvas* GetCanvas() const { return m_canvas; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnIdle(wxIdleEvent& event);
    // Repaints the window now: one paint, one render.
    void DrawFrame();

    wxTimer* m_timer;
    SphereCanvas* m_canvas;
    WindowPlacement m_placement;
    // Where the next frame is drawn (DrawFrame says why): at the next tick,
    // in the idle time after the next tick, or in the idle time now.
    enum class NextFrame
    {
        AtTick,
        InIdleAfterTick,
        InIdle,
    };
    NextFrame m_nextFrame = NextFrame::AtTick;

    wxDECLARE_EVENT_TABLE();
};
