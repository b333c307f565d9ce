#include "hold_window_size.h"

#include <gtk/gtk.h>

void HoldWindowSize(wxTopLevelWindow& window, bool held)
{
    // wxGTK takes in a frame of another size that the window manager
    // publishes by keeping the client area's size, and forgets its record of
    // the client area's width until GTK next lays the window out. Were it to
    // take in the full screen's frame, none, a client size set before that
    // layout, as the placement sets it when the window leaves the full
    // screen, would be taken as none wide, and GTK would shrink the window to
    // one pixel's width. So the handler of the window's property changes
    // that takes the window object for its data, wxGTK's own, is blocked
    // while the window fills the screen: the frame it knows is then the
    // normal state's, which the window manager gives back with that state.
    const guint signal = g_signal_lookup("property-notify-event", GTK_TYPE_WIDGET);
    const auto match = GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA);
    if (held)
        g_signal_handlers_unblock_matched(window.GetHandle(), match, signal, 0, nullptr, nullptr, &window);
    else
        g_signal_handlers_block_matched(window.GetHandle(), match, signal, 0, nullptr, nullptr, &window);
}
