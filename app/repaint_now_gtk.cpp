#include "repaint_now.h"

#include <gtk/gtk.h>

void RepaintNow(wxWindow& window)
{
    // As wxWindow::Update does, but without first waiting for the X server to
    // finish all that was sent to it: that round trip holds every frame back
    // and protects nothing here, since the picture is OpenGL's, in a window
    // of its own. GTK 3 keeps the call, deprecated, for just this use.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_process_updates(window.GTKGetDrawingWindow(), TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gdk_display_flush(gdk_window_get_display(window.GTKGetDrawingWindow()));
}
