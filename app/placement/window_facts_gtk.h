#pragma once

#include "window_facts.h"

#include <wx/toplevel.h>

#include <functional>
#include <vector>

// Turns the X events of a top-level window into facts, in the order the X
// server sends them, and hands each on as it comes. It reads the events
// before GDK does, so that GDK's own reading of them changes nothing: GDK
// reads the place of a window in a frame from the X server when it handles
// the event, and takes the place a window manager sends for the client
// area's, X border or not. Stops when destroyed, which must be before the
// window is.
class WindowFactsGtk
{
public:
    using Handler = std::function<void(const WindowFact&)>;

    // The outer size is in device-independent pixels.
    WindowFactsGtk(wxTopLevelWindow& window, const wxSize& outerSize, Handler hand);
    ~WindowFactsGtk();

    WindowFactsGtk(const WindowFactsGtk&) = delete;
    WindowFactsGtk& operator=(const WindowFactsGtk&) = delete;

private:
    void OnShow(wxShowEvent& event);
    static void OnRealize(void* widget, void* self);
    static int OnXEvent(void* native, void* event, void* self);
    void Read(const union _XEvent& event);
    // Hands the fact on, and has the toolkit say when the program has
    // handled every event that had come: in its idle time, after GDK has
    // handed out all it had read from the X server.
    void Hand(const WindowFact& fact);
    static int OnCaughtUp(void* self);
    // The screen changed (RandR), or the window manager published the work
    // area on the root window.
    static void OnScreenChanged(void* screen, void* self);
    static int OnRootEvent(void* native, void* event, void* self);
    void TellScreen(bool workAreaPublished);

    wxTopLevelWindow& m_window;
    const wxSize m_outerSize;
    const Handler m_hand;
    unsigned long m_realizeHandler = 0;
    unsigned int m_caughtUpSource = 0;
    std::vector<unsigned long> m_screenHandlers;
    // The root window, where the work area is published.
    void* m_root = nullptr;
    // The GDK window the filter is on, while it is.
    void* m_filtered = nullptr;
};
