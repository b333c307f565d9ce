/*
 * Turns the toolkit's show, move and size events into placement events. Showing the window reports
 * a full description in a fixed order: Shown, Framed, Mapped, Configured. After that, each move or
 * size change reports the client area afresh. Every report runs inside the toolkit's handler,
 * through the callback given at construction.
 */
#include "window_events.h"

#include <wx/display.h>

// The toolkit measures the frame itself: whatever it reports of the window is
// the window manager's word.
WindowEvents::WindowEvents(wxTopLevelWindow& window, const wxSize& outerSize, Report report)
    : m_report(std::move(report))
    , m_window(window)
    , m_outerSize(outerSize)
{
    m_window.Bind(wxEVT_SHOW, &WindowEvents::OnShow, this);
    m_window.Bind(wxEVT_MOVE, &WindowEvents::OnMove, this);
    m_window.Bind(wxEVT_SIZE, &WindowEvents::OnSize, this);
}

WindowEvents::~WindowEvents()
{
    // The window outlives this object, so a handler left bound would be called on a destroyed one.
    m_window.Unbind(wxEVT_SIZE, &WindowEvents::OnSize, this);
    m_window.Unbind(wxEVT_MOVE, &WindowEvents::OnMove, this);
    m_window.Unbind(wxEVT_SHOW, &WindowEvents::OnShow, this);
}

void WindowEvents::OnShow(wxShowEvent& event)
{
    // Skipping lets the toolkit's own handling and other handlers still see the event.
    event.Skip();
    // The same event type also tells of hiding, which the placement is not told.
    if (!event.IsShown())
        return;
    // In the screen's pixels, where the toolkit counts those.
    const wxSize outerSize = m_window.FromDIP(m_outerSize);
    const wxDisplay display(&m_window);
    const wxRect area = display.GetClientArea();
    const wxRect monitor = display.GetGeometry();
    const wxRect outer = m_window.GetRect();
    // Windows gives places and sizes in the screen's own pixels.
    m_report(Shown{{outerSize.x, outerSize.y},
                   {area.x, area.y, area.width, area.height},
                   {monitor.x, monitor.y, monitor.width, monitor.height},
                   1});
    // Both rectangles are in screen coordinates, so the borders come from comparing their edges.
    m_report(Framed{BordersBetween({outer.x, outer.y, outer.width, outer.height}, ClientArea())});
    m_report(Mapped{});
    m_report(Configured{ClientArea()});
}

void WindowEvents::OnMove(wxMoveEvent& event)
{
    event.Skip();
    // Moves before the window is shown are dropped: OnShow reports the place itself, after Shown.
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
    // GetClientSize gives no place, so the client area's corner is converted to screen coordinates
    // separately.
    const wxPoint origin = m_window.ClientToScreen(wxPoint(0, 0));
    const wxSize size = m_window.GetClientSize();
    return {origin.x, origin.y, size.x, size.y};
}
