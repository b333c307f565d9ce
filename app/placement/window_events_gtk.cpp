#include "window_events.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace
{

GdkAtom FrameExtentsAtom()
{
    return gdk_atom_intern_static_string("_NET_FRAME_EXTENTS");
}

// _NET_FRAME_EXTENTS; nothing while it is not set.
std::optional<FrameBorders> PublishedFrame(GdkWindow* window)
{
    GdkAtom type;
    gint format = 0;
    gint length = 0;
    guchar* data = nullptr;
    if (!gdk_property_get(window, FrameExtentsAtom(), gdk_atom_intern_static_string("CARDINAL"), 0, 4 * 4, FALSE,
                          &type, &format, &length, &data))
        return std::nullopt;
    std::optional<FrameBorders> borders;
    // GDK hands 32-bit items over as longs.
    if (format == 32 && length == 4 * sizeof(long))
    {
        const long* values = reinterpret_cast<const long*>(data);
        // The window manager counts the screen's pixels; on a scaled screen
        // GDK counts larger ones.
        const long scale = gdk_window_get_scale_factor(window);
        borders = FrameBorders{static_cast<int>(values[0] / scale), static_cast<int>(values[1] / scale),
                               static_cast<int>(values[2] / scale), static_cast<int>(values[3] / scale)};
    }
    g_free(data);
    return borders;
}

// The window's ancestor just below the root: the window manager's frame, or
// the window itself where nothing frames it in X.
Window TopAncestor(Display* display, Window window)
{
    Window top = window;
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
// corner, and its size with the border, in the screen's pixels.
std::optional<Rect> MeasureTopWindow(Display* display, Window window)
{
    Window root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return Rect{x, y, static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border)};
}

// A window's inside, within any X border, in root coordinates and the
// screen's pixels.
std::optional<Rect> MeasureInside(Display* display, Window window)
{
    Window root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    Window child = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth)
        || !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
        return std::nullopt;
    return Rect{x, y, static_cast<int>(width), static_cast<int>(height)};
}

// The frame around the window as the window tree has it now, in GDK's units:
// the window's ancestor just below the root, around its inside; nothing once
// the window has gone.
std::optional<FrameBorders> MeasureWindowTree(GdkWindow* window)
{
    Display* display = GDK_WINDOW_XDISPLAY(window);
    const Window client = GDK_WINDOW_XID(window);
    GdkDisplay* gdkDisplay = gdk_window_get_display(window);
    gdk_x11_display_error_trap_push(gdkDisplay);
    const std::optional<Rect> frame = MeasureTopWindow(display, TopAncestor(display, client));
    const std::optional<Rect> inside = MeasureInside(display, client);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    if (!frame || !inside)
        return std::nullopt;
    // Measured in the screen's pixels, where the X server counts, and then
    // in GDK's larger ones on a scaled screen, so that an odd border is the
    // same wherever the window is.
    const FrameBorders borders = BordersBetween(*frame, *inside);
    const int scale = gdk_window_get_scale_factor(window);
    return FrameBorders{borders.left / scale, borders.right / scale, borders.top / scale, borders.bottom / scale};
}

// weston draws the frame around an X program's window and the frame's
// shadow together, in one see-through window, and says nothing of which is
// which: weston 10 publishes no frame, so that the window tree has the
// shadow in it, and weston 14 publishes the shadow as part of the frame.
// Neither can be told from the other, so there the frame is taken for none,
// and the window itself has the promised size, as where the frame is drawn
// outside X.
bool FramesCannotBeToldFromShadows(GdkScreen* screen)
{
    return GDK_IS_X11_SCREEN(screen)
           && std::strcmp(gdk_x11_screen_get_window_manager_name(screen), "Weston WM") == 0;
}

// Whether the property holds the atoms, as GDK reads them.
bool Holds(const std::vector<GdkAtom>& atoms, const char* name)
{
    return std::find(atoms.begin(), atoms.end(), gdk_atom_intern_static_string(name)) != atoms.end();
}

// _NET_WM_STATE as the window manager has set it now.
std::vector<GdkAtom> StateAtoms(GdkWindow* window)
{
    GdkAtom type;
    gint format = 0;
    gint length = 0;
    guchar* data = nullptr;
    std::vector<GdkAtom> atoms;
    if (gdk_property_get(window, gdk_atom_intern_static_string("_NET_WM_STATE"),
                         gdk_atom_intern_static_string("ATOM"), 0, 64, FALSE, &type, &format, &length, &data))
    {
        const GdkAtom* values = reinterpret_cast<const GdkAtom*>(data);
        atoms.assign(values, values + length / sizeof(GdkAtom));
        g_free(data);
    }
    return atoms;
}

} // namespace

int WindowEvents::OnMap(void*, void*, void* self)
{
    WindowEvents& events = *static_cast<WindowEvents*>(self);
    events.ReportStatesNow();
    events.ReportMeasuredFrameNow();
    events.m_report(Mapped{});
    return FALSE;
}

// GDK gives the client area's place on the screen, whether the window
// manager or the X server sent the event.
int WindowEvents::OnConfigure(void*, void* event, void* self)
{
    WindowEvents& events = *static_cast<WindowEvents*>(self);
    events.ReportStatesNow();
    events.ReportMeasuredFrameNow();
    const GdkEventConfigure& configure = *static_cast<GdkEventConfigure*>(event);
    events.m_report(Configured{{configure.x, configure.y, configure.width, configure.height}});
    return FALSE;
}

int WindowEvents::OnProperty(void*, void* event, void* self)
{
    WindowEvents& events = *static_cast<WindowEvents*>(self);
    const GdkEventProperty& property = *static_cast<GdkEventProperty*>(event);
    if (property.atom == FrameExtentsAtom() && property.state == GDK_PROPERTY_NEW_VALUE && !events.m_framesUntold)
        if (const std::optional<FrameBorders> borders = PublishedFrame(property.window))
        {
            events.ReportStatesNow();
            events.m_framePublished = true;
            events.m_report(FramePublished{*borders});
        }
    return FALSE;
}

int WindowEvents::OnWindowState(void*, void* event, void* self)
{
    const GdkEventWindowState& state = *static_cast<GdkEventWindowState*>(event);
    if (state.changed_mask & (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN))
        static_cast<WindowEvents*>(self)->ReportStates(
            {(state.new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0,
             (state.new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0});
    return FALSE;
}

void WindowEvents::ReportStatesNow()
{
    GdkWindow* window = gtk_widget_get_window(m_window.GetHandle());
    // _NET_WM_STATE is X's; elsewhere GDK's own state events alone tell,
    // and an empty property read there would take every state back.
    if (!window || !GDK_IS_X11_WINDOW(window))
        return;
    // GDK takes a window for maximised only when it is so both ways.
    const std::vector<GdkAtom> atoms = StateAtoms(window);
    ReportStates({Holds(atoms, "_NET_WM_STATE_MAXIMIZED_VERT") && Holds(atoms, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                  Holds(atoms, "_NET_WM_STATE_FULLSCREEN")});
}

void WindowEvents::ReportMeasuredFrameNow()
{
    GdkWindow* window = gtk_widget_get_window(m_window.GetHandle());
    // The window tree is X's.
    if (m_framePublished || !window || !GDK_IS_X11_WINDOW(window))
        return;
    const std::optional<FrameBorders> measured =
        m_framesUntold ? std::optional<FrameBorders>(FrameBorders{0, 0, 0, 0}) : MeasureWindowTree(window);
    if (!measured || measured == m_measuredFrame)
        return;
    m_measuredFrame = measured;
    m_report(FrameMeasured{*measured});
}

void WindowEvents::ReportStates(const StateChanged& states)
{
    if (states.maximised == m_states.maximised && states.fullscreen == m_states.fullscreen)
        return;
    m_states = states;
    m_report(states);
    // The placement sets aside the frame of a maximised or full-screen
    // window, which the window manager may have changed for the state it
    // leaves before it says so: the frame is told again with each change of
    // state.
    m_measuredFrame.reset();
    GdkWindow* window = gtk_widget_get_window(m_window.GetHandle());
    if (!m_framePublished)
        ReportMeasuredFrameNow();
    else if (const std::optional<FrameBorders> borders = window ? PublishedFrame(window) : std::nullopt)
        m_report(FramePublished{*borders});
}

// Each handler returns FALSE: the toolkit has its own use for every one of
// these events.
WindowEvents::WindowEvents(wxTopLevelWindow& window, const wxSize& outerSize, Report report)
    : m_window(window)
    , m_outerSize(outerSize)
    , m_report(std::move(report))
{
    m_window.Bind(wxEVT_SHOW, &WindowEvents::OnShow, this);
    GtkWidget* widget = m_window.GetHandle();
    m_signalHandlers = {
        g_signal_connect(widget, "map-event", G_CALLBACK(OnMap), this),
        g_signal_connect(widget, "configure-event", G_CALLBACK(OnConfigure), this),
        g_signal_connect(widget, "property-notify-event", G_CALLBACK(OnProperty), this),
        g_signal_connect(widget, "window-state-event", G_CALLBACK(OnWindowState), this),
    };
}

WindowEvents::~WindowEvents()
{
    for (unsigned long handler : m_signalHandlers)
        g_signal_handler_disconnect(m_window.GetHandle(), handler);
    m_window.Unbind(wxEVT_SHOW, &WindowEvents::OnShow, this);
}

void WindowEvents::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    GdkScreen* screen = gtk_widget_get_screen(m_window.GetHandle());
    m_framesUntold = FramesCannotBeToldFromShadows(screen);
    // Under X alone; wxGTK already has the X server report property changes
    // on its top-level windows.
    const bool published = GDK_IS_X11_SCREEN(screen) && !m_framesUntold
                           && gdk_x11_screen_supports_net_wm_hint(screen, FrameExtentsAtom());
    m_report(ShownNow(published));
}
