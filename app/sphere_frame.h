#pragma once

#include "frame_pacing.h"
#include "placement/window_placement.h"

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
    FramePacing m_pacing;

    wxDECLARE_EVENT_TABLE();
};
