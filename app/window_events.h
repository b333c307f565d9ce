#pragma once

#include "placement.h"

#include <wx/toplevel.h>

#include <functional>
#include <vector>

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
    void OnShow(wxShowEvent& event);
    // The window shown, to be its outer size in the work area of its display.
    Shown ShownNow(bool framesPublished) const;

    wxTopLevelWindow& m_window;
    const wxSize m_outerSize;
    const Report m_report;
#ifdef __WXGTK__
    // On X, the window manager's own word, from GDK's signals.
    std::vector<unsigned long> m_signalHandlers;
#else
    // Elsewhere the toolkit knows the frame itself and reports every move
    // and size change.
    void OnMove(wxMoveEvent& event);
    void OnSize(wxSizeEvent& event);
    Rect ClientArea() const;
#endif
};
