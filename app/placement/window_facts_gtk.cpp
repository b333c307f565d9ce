/*
 * Reads a top-level window's state from the X server and hands it on as facts. The constructor
 * hooks into the show event and, on X, the screen's signals and the event filters on the window
 * and the root. These lead to Hand, which passes a fact to the handler at once and arranges a
 * CaughtUp for the main loop's next idle time. Most events serve as a prompt to query the server,
 * so many facts give the state at the time of the query.
 */
#include "window_facts_gtk.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace
{

Atom XAtom(Display* display, const char* name)
{
    return gdk_x11_get_xatom_by_name_for_display(gdk_x11_lookup_xdisplay(display), name);
}

// A property of the window as it is now, items of 32 bits; nothing while it
// is not set.
std::optional<std::vector<long>> ReadProperty(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    GdkDisplay* gdkDisplay = gdk_x11_lookup_xdisplay(display);
    // The window may already be gone on the server, and an untrapped BadWindow would reach GDK's
    // error handler, which ends the program. The call waits for its reply, so the error arrives
    // while the trap is in place.
    gdk_x11_display_error_trap_push(gdkDisplay);
    const int status =
        XGetWindowProperty(display, window, property, 0, 64, False, type, &actualType, &format, &count, &left, &data);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    if (status != Success || !data)
        return std::nullopt;
    // Stays empty if the property has another type or format. A property that is set but has no
    // items gives an empty vector instead.
    std::optional<std::vector<long>> items;
    // Xlib hands 32-bit items over as longs.
    if (actualType == type && format == 32)
        items = std::vector<long>(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    XFree(data);
    return items;
}

StatesChanged ReadStates(Display* display, Window window)
{
    // An unset property counts as an empty list, so all four states come out false.
    const std::vector<long> atoms =
        ReadProperty(display, window, XAtom(display, "_NET_WM_STATE"), XA_ATOM).value_or(std::vector<long>{});
    const auto holds = [&](const char* name) {
        return std::find(atoms.begin(), atoms.end(), static_cast<long>(XAtom(display, name))) != atoms.end();
    };
    return {holds("_NET_WM_STATE_MAXIMIZED_VERT"), holds("_NET_WM_STATE_MAXIMIZED_HORZ"),
            holds("_NET_WM_STATE_FULLSCREEN"), holds("_NET_WM_STATE_HIDDEN")};
}

FrameExtentsChanged ReadFrameExtents(Display* display, Window window)
{
    const std::optional<std::vector<long>> items =
        ReadProperty(display, window, XAtom(display, "_NET_FRAME_EXTENTS"), XA_CARDINAL);
    // The values come as left, right, top, bottom, the order of FrameBorders' members. Any other
    // count is taken as no extents, so b[0] to b[3] exist below.
    if (!items || items->size() != 4)
        return {std::nullopt};
    const std::vector<long>& b = *items;
    return {FrameBorders{static_cast<int>(b[0]), static_cast<int>(b[1]), static_cast<int>(b[2]),
                         static_cast<int>(b[3])}};
}

WmStateChanged ReadWmState(Display* display, Window window)
{
    // WM_STATE is both the property's name and its type. Its first item is the state; unset or
    // empty counts as not iconic.
    const Atom wmState = XAtom(display, "WM_STATE");
    const std::optional<std::vector<long>> items = ReadProperty(display, window, wmState, wmState);
    return {items && !items->empty() && items->front() == IconicState};
}

// The window's ancestor just below the root: the window manager's frame, or
// the window itself where nothing frames it in X.
Window TopAncestor(Display* display, Window window)
{
    Window top = window;
    // Climbs one parent a round. For a client in a frame below the root, the first round moves top
    // to the frame, and the second finds the root as parent and returns the frame. A failed query
    // returns the last window reached.
    for (;;)
    {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, top, &root, &parent, &children, &count))
            return top;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return top;
        top = parent;
    }
}

// A window just below the root: its place, that of its X border's outer
// corner, and its size with the border.
std::optional<Rect> MeasureTopWindow(Display* display, Window window)
{
    Window root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    // X leaves the border out of the size, and it lies on both sides: 300 wide with a border of 2
    // gives 304.
    return Rect{x, y, static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border)};
}

// Where a window's inside, within any X border, is on the screen.
std::optional<Point> InsideOnScreen(Display* display, Window window)
{
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return Point{x, y};
}

// A window's inside on the screen.
std::optional<Rect> MeasureInside(Display* display, Window window)
{
    Window root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    // The x and y from XGetGeometry count from the parent, which may be a frame, so the place is
    // asked for separately in root coordinates.
    const std::optional<Point> inside = InsideOnScreen(display, window);
    if (!inside)
        return std::nullopt;
    return Rect{inside->x, inside->y, static_cast<int>(width), static_cast<int>(height)};
}

// Both measurements must succeed, or no borders are given. A frame at 100, 50 of 308 x 330 around
// an inside at 104, 76 of 300 x 300 has borders of 4 left, 4 right, 26 top and 4 bottom.
FrameMeasured MeasureWindowTree(Display* display, Window window)
{
    GdkDisplay* gdkDisplay = gdk_x11_lookup_xdisplay(display);
    gdk_x11_display_error_trap_push(gdkDisplay);
    const std::optional<Rect> frame = MeasureTopWindow(display, TopAncestor(display, window));
    const std::optional<Rect> inside = MeasureInside(display, window);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    if (!frame || !inside)
        return {std::nullopt, {}};
    return {BordersBetween(*frame, *inside), inside->Origin()};
}

Rect ReadClientArea(Display* display, Window window)
{
    GdkDisplay* gdkDisplay = gdk_x11_lookup_xdisplay(display);
    gdk_x11_display_error_trap_push(gdkDisplay);
    const std::optional<Rect> inside = MeasureInside(display, window);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    // A window that could not be measured comes out as an empty rectangle at 0, 0.
    return inside.value_or(Rect{0, 0, 0, 0});
}

// The monitor a window is on, and its work area, in GDK's units, as GDK has
// them now: the toolkit's own record of the monitors is not made anew when
// the screen changes.
struct MonitorAreas
{
    Rect workArea;
    Rect monitor;
};

MonitorAreas MonitorOf(GdkWindow* window)
{
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(window), window);
    GdkRectangle area{};
    GdkRectangle geometry{};
    gdk_monitor_get_workarea(monitor, &area);
    gdk_monitor_get_geometry(monitor, &geometry);
    return {{area.x, area.y, area.width, area.height}, {geometry.x, geometry.y, geometry.width, geometry.height}};
}

// weston draws the frame around an X program's window and the frame's
// shadow together, in one see-through window. weston 10 publishes no frame,
// so the window tree has the shadow in it. weston 14 publishes the shadow
// as part of the frame.
bool FramesCannotBeToldFromShadows(GdkScreen* screen)
{
    // The screen's type is checked first because the name query is for X11 screens alone.
    return GDK_IS_X11_SCREEN(screen)
           && std::strcmp(gdk_x11_screen_get_window_manager_name(screen), "Weston WM") == 0;
}

} // namespace

WindowFactsGtk::WindowFactsGtk(wxTopLevelWindow& window, const wxSize& outerSize, Handler hand)
    : m_window(window)
    , m_outerSize(outerSize)
    , m_hand(std::move(hand))
{
    m_window.Bind(wxEVT_SHOW, &WindowFactsGtk::OnShow, this);
    GtkWidget* widget = m_window.GetHandle();
    // A widget already realized will not send the signal for its present window, so the filter
    // goes on directly and m_realizeHandler stays 0 for the destructor.
    if (gtk_widget_get_realized(widget))
        OnRealize(widget, this);
    else
        m_realizeHandler = g_signal_connect(widget, "realize", G_CALLBACK(OnRealize), this);
    GdkScreen* screen = gtk_widget_get_screen(widget);
    if (!GDK_IS_X11_SCREEN(screen))
        return;
    m_screenHandlers = {
        g_signal_connect(screen, "size-changed", G_CALLBACK(OnScreenChanged), this),
        g_signal_connect(screen, "monitors-changed", G_CALLBACK(OnScreenChanged), this),
    };
    // The root window's property changes, where the window manager
    // publishes the work area, added to those GDK already hears of.
    GdkWindow* root = gdk_screen_get_root_window(screen);
    gdk_window_set_events(root, GdkEventMask(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(root, GdkFilterFunc(OnRootEvent), this);
    m_root = root;
}

WindowFactsGtk::~WindowFactsGtk()
{
    GtkWidget* widget = m_window.GetHandle();
    if (m_realizeHandler)
        g_signal_handler_disconnect(widget, m_realizeHandler);
    // If the widget has since lost or changed its GDK window, the old one took its filter with it;
    // the pointer is then compared but not used.
    if (m_filtered && gtk_widget_get_window(widget) == m_filtered)
        gdk_window_remove_filter(static_cast<GdkWindow*>(m_filtered), GdkFilterFunc(OnXEvent), this);
    // A pending idle call would otherwise run on this object after it is gone.
    if (m_caughtUpSource)
        g_source_remove(m_caughtUpSource);
    if (m_root)
        gdk_window_remove_filter(static_cast<GdkWindow*>(m_root), GdkFilterFunc(OnRootEvent), this);
    for (unsigned long handler : m_screenHandlers)
        g_signal_handler_disconnect(gtk_widget_get_screen(widget), handler);
    m_window.Unbind(wxEVT_SHOW, &WindowFactsGtk::OnShow, this);
}

void WindowFactsGtk::OnRealize(void* widget, void* self)
{
    WindowFactsGtk& facts = *static_cast<WindowFactsGtk*>(self);
    GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(widget));
    // Elsewhere than on X, GDK's own events say what there is to say.
    if (!GDK_IS_X11_WINDOW(window))
        return;
    // m_filtered is set straight after, before the main loop can deliver an event, because Read
    // takes the window's XID from it.
    gdk_window_add_filter(window, GdkFilterFunc(OnXEvent), self);
    facts.m_filtered = window;
}

void WindowFactsGtk::OnShow(wxShowEvent& event)
{
    event.Skip();
    GdkWindow* window = gtk_widget_get_window(m_window.GetHandle());
    if (!event.IsShown() || !window || !GDK_IS_X11_WINDOW(window))
        return;
    GdkScreen* screen = gtk_widget_get_screen(m_window.GetHandle());
    const bool untold = FramesCannotBeToldFromShadows(screen);
    // Stays false where frames cannot be told from shadows, even if the window manager announces
    // the hint.
    const bool published =
        !untold && gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"));
    // In the screen's pixels, where the toolkit counts those.
    const wxSize outer = m_window.FromDIP(m_outerSize);
    const MonitorAreas areas = MonitorOf(window);
    Hand(ProgramShows{{outer.x, outer.y},
                      areas.workArea,
                      areas.monitor,
                      gdk_window_get_scale_factor(window),
                      published,
                      untold,
                      ReadClientArea(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window))});
}

void WindowFactsGtk::Hand(const WindowFact& fact)
{
    m_hand(fact);
    // One idle call serves all facts handed on before it runs: three in a row give three handler
    // calls, then one CaughtUp.
    if (!m_caughtUpSource)
        m_caughtUpSource = g_idle_add(GSourceFunc(OnCaughtUp), this);
}

int WindowFactsGtk::OnCaughtUp(void* self)
{
    WindowFactsGtk& facts = *static_cast<WindowFactsGtk*>(self);
    // Cleared before the handler runs, so that a fact handed on from within it arranges a new idle
    // call. CaughtUp goes to m_hand directly; through Hand it would arrange another of itself
    // without end.
    facts.m_caughtUpSource = 0;
    facts.m_hand(CaughtUp{});
    return G_SOURCE_REMOVE;
}

void WindowFactsGtk::OnScreenChanged(void*, void* self)
{
    static_cast<WindowFactsGtk*>(self)->TellScreen(false);
}

int WindowFactsGtk::OnRootEvent(void* native, void*, void* self)
{
    const XEvent& event = *static_cast<XEvent*>(native);
    if (event.type == PropertyNotify && event.xproperty.atom == XAtom(event.xany.display, "_NET_WORKAREA"))
        static_cast<WindowFactsGtk*>(self)->TellScreen(true);
    return GDK_FILTER_CONTINUE;
}

void WindowFactsGtk::TellScreen(bool workAreaPublished)
{
    GdkWindow* window = gtk_widget_get_window(m_window.GetHandle());
    // Before the widget is realized there is no window to find a monitor for.
    if (!window)
        return;
    const MonitorAreas areas = MonitorOf(window);
    if (workAreaPublished)
        Hand(WorkAreaPublished{areas.workArea, areas.monitor});
    else
        Hand(ScreenChanged{areas.workArea, areas.monitor});
}

// Each event goes on to GDK afterwards: the toolkit has its own use for
// every one of them.
int WindowFactsGtk::OnXEvent(void* native, void*, void* self)
{
    static_cast<WindowFactsGtk*>(self)->Read(*static_cast<XEvent*>(native));
    return GDK_FILTER_CONTINUE;
}

void WindowFactsGtk::Read(const XEvent& event)
{
    Display* display = event.xany.display;
    const Window window = GDK_WINDOW_XID(static_cast<GdkWindow*>(m_filtered));
    switch (event.type)
    {
    case ConfigureNotify:
    {
        const XConfigureEvent& e = event.xconfigure;
        // A window can also receive such notices about its children.
        if (e.window != window)
            return;
        // A sent event gives the place in root coordinates, and its size is left out of the fact.
        // A real one gives the place relative to the parent, so within a frame it is no screen
        // position.
        if (e.send_event)
            Hand(WindowPlaced{{e.x, e.y}});
        else
            Hand(WindowConfigured{{e.x, e.y, e.width, e.height}, e.border_width});
        Hand(MeasureWindowTree(display, window));
        return;
    }
    case ReparentNotify:
        if (event.xreparent.window != window)
            return;
        Hand(WindowReparented{event.xreparent.parent == DefaultRootWindow(display)});
        Hand(MeasureWindowTree(display, window));
        return;
    case MapNotify:
        if (event.xmap.window != window)
            return;
        Hand(WindowMapped{});
        Hand(MeasureWindowTree(display, window));
        return;
    case UnmapNotify:
        if (event.xunmap.window == window)
            Hand(WindowUnmapped{});
        return;
    case PropertyNotify:
    {
        // The event names the property but carries no value, so it is read anew: a deleted
        // property comes out as unset, and two quick changes may both report the later value.
        const Atom atom = event.xproperty.atom;
        if (atom == XAtom(display, "_NET_WM_STATE"))
            Hand(ReadStates(display, window));
        else if (atom == XAtom(display, "_NET_FRAME_EXTENTS"))
            Hand(ReadFrameExtents(display, window));
        else if (atom == XAtom(display, "WM_STATE"))
            Hand(ReadWmState(display, window));
        return;
    }
    default:
        return;
    }
}
