#include "sphere_frame.h"

#include "canvas/sphere_canvas.h"
#include "resources/icon_resource.h"

#include <wx/dcclient.h>

#include <chrono>

namespace
{

constexpr std::chrono::milliseconds REDRAW_INTERVAL(10);
const wxSize WINDOW_SIZE(300, 300);

// The default frame style without the resize border and the maximise box.
constexpr long FRAME_STYLE = wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;

} // namespace

wxBEGIN_EVENT_TABLE(SphereFrame, wxFrame)
    EVT_PAINT(SphereFrame::OnPaint)
    EVT_TIMER(ID_REDRAW_TIMER, SphereFrame::OnTimer)
    EVT_ERASE_BACKGROUND(SphereFrame::OnEraseBackground)
wxEND_EVENT_TABLE()

SphereFrame::SphereFrame()
    : wxFrame(nullptr, wxID_ANY, "Velmora", wxDefaultPosition, WINDOW_SIZE, FRAME_STYLE, "frame")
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
    // GLib arms the next tick from the time this one began, so a tick that
    // takes the whole interval leaves the next one due at once, and a timer
    // that is always due keeps the main loop from its less urgent work:
    // GTK's layout, which carries out a new window size, and wxWidgets' idle
    // time, which runs CallAfter and destroys a closed window. On a display
    // too slow for the interval the window would never get its size and
    // place, nor the program end. After such a tick, the next one draws
    // nothing.
    if (m_lastTickOverran)
    {
        m_lastTickOverran = false;
        return;
    }
    const auto start = std::chrono::steady_clock::now();

    // Refresh alone leaves the repaint to GTK's frame clock, which serves it at
    // its own pace, about 60 a second, whatever the timer asks for. Update has
    // the pending repaint served now, inside this tick: still one paint and one
    // render, and a tick that comes late finds no repaint queued behind it.
    Refresh();
    Update();
    m_lastTickOverran = std::chrono::steady_clock::now() - start >= REDRAW_INTERVAL;
}

void SphereFrame::OnEraseBackground(wxEraseEvent&)
{
}
