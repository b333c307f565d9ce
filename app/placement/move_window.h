#pragma once

#include <wx/toplevel.h>

// Asks the window manager to put the top-left corner of the window's frame
// at this place on the screen, even where the toolkit believes it is there
// already: GTK passes a move on only when it differs from the last move GTK
// itself asked for, though the window manager may have put the window
// elsewhere since.
#ifdef __WXGTK__
void MoveWindow(wxTopLevelWindow& window, int x, int y);
#else
inline void MoveWindow(wxTopLevelWindow& window, int x, int y)
{
    window.Move(x, y);
}
#endif
