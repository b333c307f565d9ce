#pragma once

#include "decorated_placement.h"

#include <wx/frame.h>
#include <wx/timer.h>

class SphereCanvas;

enum
{
    ID_REDRAW_TIMER = 6000
};

// The program's one window: a fixed-size frame whose client area is the
// sphere canvas, repainted on every tick of its redraw timer.
class SphereFrame : public wxFrame
{
public:
    SphereFrame();
    ~SphereFrame() override;

    SphereCanvas* GetCanvas() const { return m_canvas; }
    const wxTimer& GetRedrawTimer() const { return *m_timer; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    wxTimer* m_timer;
    SphereCanvas* m_canvas;
    DecoratedPlacement m_placement;
    bool m_lastTickOverran = false;

    wxDECLARE_EVENT_TABLE();
};
