#include "sphere_frame.h"

#include "canvas/sphere_canvas.h"
#include "resources/icon_resource.h"

#include <wx/dcclient.h>

namespace
{

constexpr int REDRAW_INTERVAL_MS = 10;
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
    m_timer = new wxTimer(this, ID_REDRAW_TIMER);
    m_timer->Start(REDRAW_INTERVAL_MS, wxTIMER_CONTINUOUS);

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
    Refresh();
}

void SphereFrame::OnEraseBackground(wxEraseEvent&)
{
}
