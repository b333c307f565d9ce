#pragma once

#include <wx/toplevel.h>

// Has the toolkit lay a top-level window out at the size the X server gives
// it, whatever size a window manager's made-up (synthetic) ConfigureNotify
// claims. ICCCM has a window manager send one to tell a window where it is,
// with its real size; spectrwm, refusing a tiled window's own request for a
// size, sends one with the size asked for instead, and GTK, which takes the
// event's size as the window's, would lay the frame's client area, and so
// the canvas, out at that size in a window as large as its tile.
#ifdef __WXGTK__
void FollowRealSize(wxTopLevelWindow& window);
#else
// Elsewhere the toolkit reads the window's size from the system itself.
inline void FollowRealSize(wxTopLevelWindow&)
{
}
#endif
