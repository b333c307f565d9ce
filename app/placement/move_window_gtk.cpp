#include "move_window.h"

#include <gtk/gtk.h>

void MoveWindow(wxTopLevelWindow& window, int x, int y)
{
    // The window's gravity is the north-west, so the window manager takes
    // the place as that of the frame's corner.
    if (GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle()))
        gdk_window_move(gdkWindow, x, y);
}
