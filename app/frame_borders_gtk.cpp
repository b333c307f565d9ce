#include "frame_borders.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace
{

GdkAtom FrameExtentsAtom()
{
    return gdk_atom_intern_static_string("_NET_FRAME_EXTENTS");
}

// A watcher is called later, from the window's event loop: it is spared
// running inside the toolkit's own handling of the event, and a call still
// queued when the window goes is dropped with it.
struct Watch
{
    wxTopLevelWindow& window;
    std::function<void()> watcher;
};

gboolean OnPropertyNotify(GtkWidget*, GdkEventProperty* event, gpointer data)
{
    const Watch& watch = *static_cast<const Watch*>(data);
    if (event->atom == FrameExtentsAtom() && event->state == GDK_PROPERTY_NEW_VALUE)
        watch.window.CallAfter(watch.watcher);
    // The toolkit has its own use for the same notification.
    return FALSE;
}

gboolean OnMapEvent(GtkWidget*, GdkEvent*, gpointer data)
{
    const Watch& watch = *static_cast<const Watch*>(data);
    watch.window.CallAfter(watch.watcher);
    return FALSE;
}

void DeleteWatch(gpointer data, GClosure*)
{
    delete static_cast<Watch*>(data);
}

// The watch goes with the window's widget.
void Connect(wxTopLevelWindow& window, const char* signal, GCallback handler, std::function<void()> watcher)
{
    g_signal_connect_data(window.GetHandle(), signal, handler, new Watch{window, std::move(watcher)}, DeleteWatch,
                          GConnectFlags(0));
}

} // namespace

std::optional<FrameBorders> PublishedFrameBorders(wxTopLevelWindow& window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
    if (!gdkWindow)
        return std::nullopt;

    GdkAtom type;
    gint format = 0;
    gint length = 0;
    guchar* data = nullptr;
    if (!gdk_property_get(gdkWindow, FrameExtentsAtom(), gdk_atom_intern_static_string("CARDINAL"), 0, 4 * 4,
                          FALSE, &type, &format, &length, &data))
        return std::nullopt;

    std::optional<FrameBorders> borders;
    // GDK hands 32-bit items over as longs.
    if (format == 32 && length == 4 * sizeof(long))
    {
        const long* values = reinterpret_cast<const long*>(data);
        // The window manager counts the screen's pixels; on a scaled screen
        // the toolkit counts larger ones.
        const long scale = gdk_window_get_scale_factor(gdkWindow);
        borders = FrameBorders{static_cast<int>(values[0] / scale), static_cast<int>(values[1] / scale),
                               static_cast<int>(values[2] / scale), static_cast<int>(values[3] / scale)};
    }
    g_free(data);
    return borders;
}

void WatchFrameBorders(wxTopLevelWindow& window, std::function<void()> published)
{
    // wxGTK already has the X server report property changes on its
    // top-level windows.
    Connect(window, "property-notify-event", G_CALLBACK(OnPropertyNotify), std::move(published));
}

bool WatchMappingWithoutFrames(wxTopLevelWindow& window, std::function<void()> mapped)
{
    GdkScreen* screen = gtk_widget_get_screen(window.GetHandle());
    if (!GDK_IS_X11_SCREEN(screen) || gdk_x11_screen_supports_net_wm_hint(screen, FrameExtentsAtom()))
        return false;
    Connect(window, "map-event", G_CALLBACK(OnMapEvent), std::move(mapped));
    return true;
}
