#pragma once

#include <wx/toplevel.h>

// Holds a window with no resize border to its size, or lets the window
// manager give it any size, as it does to a window made to fill the screen.
// GTK holds such a window to its size whenever it lays it out again, as the
// toolkit has it do when the window manager's frame changes, and would
// shrink it back out of a full screen.
#ifdef __WXGTK__
void HoldWindowSize(wxTopLevelWindow& window, bool held);
#else
inline void HoldWindowSize(wxTopLevelWindow& window, bool held)
{
    const long style = window.GetWindowStyleFlag();
    window.SetWindowStyleFlag(held ? style & ~wxRESIZE_BORDER : style | wxRESIZE_BORDER);
}
#endif
