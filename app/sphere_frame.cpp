#include "sphere_frame.h"

#include "repaint_now.h"

#include "canvas/sphere_canvas.h"
#include "resources/icon_resource.h"

#include <wx/dcclient.h>

#include <chrono>

namespace
{

constexpr std::chrono::milliseconds REDRAW_INTERVAL(10);
// In device-independent pixels: on a screen scaled to 150 % the window is
// 450 x 450 of the screen's pixels, as big beside other windows as at 100 %.
const wxSize WINDOW_SIZE(300, 300);

// The default frame style without the resize border and the maximise box.
constexpr long FRAME_STYLE = wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;

} // namespace

wxBEGIN_EVENT_TABLE(SphereFrame, wxFrame)
    EVT_PAINT(SphereFrame::OnPaint)
    EVT_TIMER(ID_REDRAW_TIMER, SphereFrame::OnTimer)
    EVT_ERASE_BACKGROUND(SphereFrame::OnEraseBackground)
    EVT_IDLE(SphereFrame::OnIdle)
wxEND_EVENT_TABLE()

SphereFrame::SphereFrame()
    : wxFrame(nullptr, wxID_ANY, "Velmora", wxDefaultPosition, FromDIP(WINDOW_SIZE, nullptr), FRAME_STYLE, "frame")
    , m_placement(*this, WINDOW_SIZE)
{
    // The canvas covers the whole client area, so the frame has no background
    // to erase; without this the toolkit would build a device context for an
    // erase request on every paint, only for it to be swallowed.
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    // The paint device context starts from the frame's font and colours. Left
    // unset, they are looked up in the theme on every paint, and wxGTK does
    // each look-up by building and throwing away a GTK window. Fixed once
    // here, the paint itself costs next to nothing beside the render.
    const wxVisualAttributes theme = GetDefaultAttributes();
    SetOwnFont(theme.font);
    SetOwnForegroundColour(theme.colFg);
    SetOwnBackgroundColour(theme.colBg);

    m_timer = new wxTimer(this, ID_REDRAW_TIMER);
    m_timer->Start(static_cast<int>(REDRAW_INTERVAL.count()), wxTIMER_CONTINUOUS);

    m_canvas = new SphereCanvas(this, GetClientSize());

    SetIcons(LoadIconResource("VLM"));
}

SphereFrame::~SphereFrame()
{
    m_timer->Stop();
    delete m_timer;
    delete m_canvas;
}

void SphereFrame::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    m_canvas->Render();
}

void SphereFrame::OnTimer(wxTimerEvent&)
{
    switch (m_nextFrame)
    {
    case NextFrame::AtTick:
        DrawFrame();
        break;
    case NextFrame::InIdleAfterTick:
        m_nextFrame = NextFrame::InIdle;
        wxWakeUpIdle();
        break;
    case NextFrame::InIdle:
        // Merged into the frame that is waiting.
        break;
    }
}

void SphereFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_nextFrame == NextFrame::InIdle)
        DrawFrame();
}

void SphereFrame::DrawFrame()
{
    const auto start = std::chrono::steady_clock::now();

    // Refresh alone leaves the repaint to GTK's frame clock, which serves it at
    // its own pace, about 60 a second, whatever the timer asks for. Served now,
    // it is still one paint and one render.
    Refresh();
    RepaintNow(*this);

    // GLib arms the next tick from the time this one began, so after a frame
    // that took the whole interval the next tick is due at once, and a timer
    // that is always due keeps the main loop from GTK's layout (a new window
    // size) and wxWidgets' idle time (CallAfter, a closed window's
    // destruction). So that tick draws its frame in the idle time after that
    // work rather than skip it, and the frames still come as fast as the
    // display allows.
    const bool overran = std::chrono::steady_clock::now() - start >= REDRAW_INTERVAL;
    m_nextFrame = overran ? NextFrame::InIdleAfterTick : NextFrame::AtTick;
}

void SphereFrame::OnEraseBackground(wxEraseEvent&)
{
}
