#include "sphere_frame.h"

#include "real_size.h"
#include "repaint_now.h"
#include "window_constants.h"

#include "canvas/sphere_canvas.h"
#include "resources/icon_resource.h"

#include <wx/dcclient.h>

#include <chrono>

namespace
{

const wxSize OUTER_SIZE(WINDOW_SIZE.width, WINDOW_SIZE.height);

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
    : wxFrame(nullptr, wxID_ANY, "Velmora", wxDefaultPosition, FromDIP(OUTER_SIZE, nullptr), FRAME_STYLE, "frame")
    , m_placement(*this, OUTER_SIZE)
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
    FollowRealSize(*this);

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
    if (m_pacing.Tick())
        DrawFrame();
    else
        wxWakeUpIdle();
}

void SphereFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_pacing.Idle())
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
    m_pacing.Drawn(std::chrono::steady_clock::now() - start);
}

void SphereFrame::OnEraseBackground(wxEraseEvent&)
{
}
