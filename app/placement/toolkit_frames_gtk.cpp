#include "toolkit_frames.h"

#include <gtk/gtk.h>

void KeepTheToolkitFromFrames(wxTopLevelWindow& window)
{
    // wxGTK takes in a frame of another size by keeping the client area's
    // size, and forgets its record of the client area's width until GTK
    // next lays the window out. A full screen's frame is none, and a
    // maximised window's may have no side borders (fluxbox). Were the
    // toolkit to take such a frame in, a client size set before that layout,
    // as the placement sets it when the window leaves the state, would be
    // taken as none wide, and GTK would shrink the window to one pixel's
    // width. So wxGTK's own handler of the window's property changes, the
    // one that takes the window object for its data, is blocked. wxGTK needs
    // it only to show the window in the first place.
    g_signal_handlers_block_matched(window.GetHandle(), GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                                    g_signal_lookup("property-notify-event", GTK_TYPE_WIDGET), 0, nullptr, nullptr,
                                    &window);
}
