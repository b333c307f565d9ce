#pragma once

#include "placement.h"

#include <wx/toplevel.h>

#include <functional>
#include <optional>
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
    static int OnMap(void* widget, void* event, void* self);
    static int OnConfigure(void* widget, void* event, void* self);
    static int OnProperty(void* widget, void* event, void* self);
    static int OnWindowState(void* widget, void* event, void* self);
    // Reports the window manager's states as its property has them now, if
    // they are not those last reported. GDK tells of a change only once it
    // comes to the property's change in its queue, which may be after the
    // window's place and size of that state, or its frame (jwm sends them
    // first): the states are read with those, and reported before them.
    void ReportStatesNow();
    void ReportStates(const StateChanged& states);
    // Reports the frame as the window tree has it now, if it is not the
    // one last reported, until the window manager publishes one: a window
    // manager that does not may still change it, as with a new theme.
    void ReportMeasuredFrameNow();

    std::vector<unsigned long> m_signalHandlers;
    StateChanged m_states{false, false};
    bool m_framePublished = false;
    // Whether the window manager's frames cannot be told from their
    // shadows, so that the window is taken for one without a frame.
    bool m_framesUntold = false;
    std::optional<FrameBorders> m_measuredFrame;
#else
    // Elsewhere the toolkit knows the frame itself and reports every move
    // and size change.
    void OnMove(wxMoveEvent& event);
    void OnSize(wxSizeEvent& event);
    Rect ClientArea() const;
#endif
};
