#pragma once

#include "app/placement/window_facts.h"

#include <deque>
#include <optional>
#include <vector>

// The X server as the program's one window meets it: the window, the frame
// window a window manager may put it in, the window's properties, and the
// events the X server sends the program. Each change a window manager makes
// sends what X sends for it. The program reads the events one at a time,
// as its event filter does, with the values it reads when it handles each
// (app/placement/window_facts.h says which). Places and sizes are in the
// screen's pixels. The screen is one monitor, whose work area the window
// manager publishes on the root window.
// The work area a program finds on a screen of this size: the one the
// window manager published, within the screen, or else the whole screen.
Rect WorkAreaFound(const std::optional<Rect>& published, Size screen);

class SimulatedXServer
{
public:
    // The toolkit makes the window in the root, at this place and size, on a
    // screen of this size, with the work area published, if any. GDK gives
    // the program areas of the screen in the toolkit's units, each of so
    // many of the screen's pixels.
    SimulatedXServer(const Rect& client, Size screen, const std::optional<Rect>& workArea, int scale);

    // What RandR does, as when a monitor is unplugged.
    void ResizeScreen(Size screen);
    void PublishWorkArea(const Rect& area);

    // What a window manager does. The client area is the window's inside,
    // within its X border.
    void Reparent(const FrameBorders& frame);
    void SetFrame(const FrameBorders& frame);
    void SetBorder(int width);
    void Place(const Rect& client);
    // Moves and sizes the frame window alone, as a window manager may a
    // moment before it places the window in it. The window is then at this
    // place in it, and X tells it nothing. The window's next place or frame
    // ends this.
    void PlaceFrameWindow(const Rect& frameWindow, Point windowInIt);
    // Tells the window where it is (ICCCM's synthetic ConfigureNotify).
    void TellPlace();
    void SetStates(const StatesChanged& states);
    void SetFrameExtents(const std::optional<FrameBorders>& extents);
    void SetIconic(bool iconic);
    void Map();
    void Unmap();
    // Whether the user is dragging the window: the events sent meanwhile
    // say so.
    void SetDragging(bool dragging) { m_dragging = dragging; }

    // As it is now: the client area, and the outer edge of the window's
    // ancestor just below the root, its X border included.
    const Rect& Client() const { return m_client; }
    Rect TopWindow() const;
    int Border() const { return m_border; }
    bool IsMapped() const { return m_mapped; }
    const StatesChanged& States() const { return m_states; }
    const std::optional<FrameBorders>& FrameExtents() const { return m_extents; }
    Size Screen() const { return m_screen; }
    // The work area, in the screen's pixels, and the work area and the
    // monitor as the program reads them.
    Rect WorkArea() const;
    Rect WorkAreaRead() const;
    Rect MonitorRead() const;

    bool HasEvents() const { return !m_events.empty(); }
    // The next event, as the facts the program reads from it, and whether it
    // was sent while the user dragged the window.
    std::vector<WindowFact> ReadEvent(bool& whileDragging);

private:
    enum class Kind
    {
        Configure,
        Place,
        Reparent,
        Map,
        Unmap,
        States,
        FrameExtents,
        WmState,
        Screen,
        WorkArea,
    };
    struct Event
    {
        Kind kind;
        // The window in its parent and its border, or its place on the
        // screen as the window manager tells it.
        Rect inParent;
        int border;
        Point corner;
        bool whileDragging;
    };

    Rect InParent() const;
    // Sends a ConfigureNotify where the window's place in its parent, its
    // size or its border has changed.
    void ConfigureIfChanged();
    void Send(Kind kind);

    Rect m_client;
    Size m_screen;
    std::optional<Rect> m_workArea;
    int m_scale;
    int m_border = 0;
    // The frame window's borders around the window, while it is in one.
    std::optional<FrameBorders> m_frame;
    // The frame window, while it has been placed ahead of the window.
    std::optional<Rect> m_frameWindowAhead;
    bool m_mapped = false;
    StatesChanged m_states{false, false, false, false};
    std::optional<FrameBorders> m_extents;
    bool m_iconic = false;
    bool m_dragging = false;
    Rect m_lastInParent;
    int m_lastBorder = 0;
    std::deque<Event> m_events;
};
