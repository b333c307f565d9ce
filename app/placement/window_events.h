#pragma once

#include "placement.h"

#ifdef __WXGTK__
#include "event_source.h"
#include "window_facts_gtk.h"
#endif

#include <wx/toplevel.h>

#include <functional>

// Reports what happens to a top-level window to its placement, in the order
// the window system tells it: the program showing it, the window manager
// framing it, putting it on the screen, moving, sizing, maximising it or
// making it fill the screen. Stops when destroyed, which must be before the
// window is.
class WindowEvents
{
public:
    using Report = std::function<void(const PlacementEvent&)>;

    // The outer size is in device-independent pixels.
    WindowEvents(wxTopLevelWindow& window, const wxSize& outerSize, Report report);
    ~WindowEvents();

    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

private:
    const Report m_report;
#ifdef __WXGTK__
    // On X, from the X server's own events.
    EventSource m_source;
    WindowFactsGtk m_facts;
#else
    // Elsewhere the toolkit knows the frame itself and reports every move
    // and size change.
    void OnShow(wxShowEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnSize(wxSizeEvent& event);
    Rect ClientArea() const;

    wxTopLevelWindow& m_window;
    const wxSize m_outerSize;
#endif
};
