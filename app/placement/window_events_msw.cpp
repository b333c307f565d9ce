#include "window_events.h"

// The toolkit measures the frame itself: whatever it reports of the window is
// the window manager's word.
WindowEvents::WindowEvents(wxTopLevelWindow& window, const wxSize& outerSize, Report report)
    : m_window(window)
    , m_outerSize(outerSize)
    , m_report(std::move(report))
{
    m_window.Bind(wxEVT_SHOW, &WindowEvents::OnShow, this);
    m_window.Bind(wxEVT_MOVE, &WindowEvents::OnMove, this);
    m_window.Bind(wxEVT_SIZE, &WindowEvents::OnSize, this);
}

WindowEvents::~WindowEvents()
{
    m_window.Unbind(wxEVT_SIZE, &WindowEvents::OnSize, this);
    m_window.Unbind(wxEVT_MOVE, &WindowEvents::OnMove, this);
    m_window.Unbind(wxEVT_SHOW, &WindowEvents::OnShow, this);
}

void WindowEvents::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    const wxRect outer = m_window.GetRect();
    const FrameBorders borders = BordersBetween({outer.x, outer.y, outer.width, outer.height}, ClientArea());
    m_report(ShownNow(true));
    m_report(FramePublished{borders});
    m_report(Mapped{});
    m_report(Configured{ClientArea()});
}

void WindowEvents::OnMove(wxMoveEvent& event)
{
    event.Skip();
    if (m_window.IsShown())
        m_report(Configured{ClientArea()});
}

void WindowEvents::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_window.IsShown())
        m_report(Configured{ClientArea()});
}

Rect WindowEvents::ClientArea() const
{
    const wxPoint origin = m_window.ClientToScreen(wxPoint(0, 0));
    const wxSize size = m_window.GetClientSize();
    return {origin.x, origin.y, size.x, size.y};
}
