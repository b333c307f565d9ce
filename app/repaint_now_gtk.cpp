#include "repaint_now.h"

#include <gtk/gtk.h>

void RepaintNow(wxWindow& window)
{
    // A window not on screen, such as one just closed, has nothing to paint.
    GdkWindow* drawing = window.GTKGetDrawingWindow();
    if (!drawing || !gtk_widget_get_mapped(window.GetHandle()))
        return;

    // As wxWindow::Update does, but without first waiting for the X server to
    // finish all that was sent to it: that round trip holds every frame back
    // and protects nothing here, since the picture is OpenGL's, in a window
    // of its own. GTK 3 keeps the call, deprecated, for just this use.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_process_updates(drawing, TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gdk_display_flush(gdk_window_get_display(drawing));
}
