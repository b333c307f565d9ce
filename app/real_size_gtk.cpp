#include "real_size.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace
{

// Run on each X event for the window before GDK translates it, so that what
// GDK reads from a made-up ConfigureNotify is the window's real size; its
// place, which such an event gives in root coordinates, stays as sent.
GdkFilterReturn TakeRealSize(GdkXEvent* native, GdkEvent*, gpointer)
{
    XEvent& event = *static_cast<XEvent*>(native);
    if (event.type != ConfigureNotify || !event.xconfigure.send_event)
        return GDK_FILTER_CONTINUE;
    GdkDisplay* display = gdk_x11_lookup_xdisplay(event.xconfigure.display);
    gdk_x11_display_error_trap_push(display);
    Window root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (XGetGeometry(event.xconfigure.display, event.xconfigure.window, &root, &x, &y, &width, &height, &border,
                     &depth))
    {
        event.xconfigure.width = static_cast<int>(width);
        event.xconfigure.height = static_cast<int>(height);
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    return GDK_FILTER_CONTINUE;
}

// Once the window has its X window; the filter goes with it.
void OnRealize(GtkWidget* widget, gpointer)
{
    GdkWindow* native = gtk_widget_get_window(widget);
    if (GDK_IS_X11_WINDOW(native))
        gdk_window_add_filter(native, TakeRealSize, nullptr);
}

} // namespace

// wxGTK makes the window's X window when the window is first shown.
void FollowRealSize(wxTopLevelWindow& window)
{
    g_signal_connect(window.GetHandle(), "realize", G_CALLBACK(OnRealize), nullptr);
}
