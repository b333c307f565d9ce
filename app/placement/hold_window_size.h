#pragma once

#include <wx/toplevel.h>

// Holds a window with no resize border to its size, or lets the window
// manager give it any size, as it does to a window made to fill the screen:
// the toolkit must not size the window by the full screen's frame, none, and
// on Windows must let it grow to the screen.
#ifdef __WXGTK__
void HoldWindowSize(wxTopLevelWindow& window, bool held);
#else
inline void HoldWindowSize(wxTopLevelWindow& window, bool held)
{
    const long style = window.GetWindowStyleFlag();
    window.SetWindowStyleFlag(held ? style & ~wxRESIZE_BORDER : style | wxRESIZE_BORDER);
}
#endif
