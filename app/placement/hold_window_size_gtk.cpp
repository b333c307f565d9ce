#include "hold_window_size.h"

#include <gtk/gtk.h>

void HoldWindowSize(wxTopLevelWindow& window, bool held)
{
    // wxGTK keeps a window's outer size when the window manager publishes a
    // frame of another size, whatever the window's state, and GTK then
    // holds a window with no resize border to that size: a full screen,
    // which has no frame, would shrink back to the window's own size. Its
    // handler of the window's property changes is the one that takes the
    // window object for its data.
    const guint signal = g_signal_lookup("property-notify-event", GTK_TYPE_WIDGET);
    const auto match = GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA);
    if (held)
        g_signal_handlers_unblock_matched(window.GetHandle(), match, signal, 0, nullptr, nullptr, &window);
    else
        g_signal_handlers_block_matched(window.GetHandle(), match, signal, 0, nullptr, nullptr, &window);
}
