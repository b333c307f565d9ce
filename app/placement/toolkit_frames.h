#pragma once

#include <wx/toplevel.h>

// Keeps the toolkit from the frames the window manager publishes.
#ifdef __WXGTK__
void KeepTheToolkitFromFrames(wxTopLevelWindow& window);
#else
// Windows measures the frame for the toolkit, and tells no window manager's
// frame apart.
inline void KeepTheToolkitFromFrames(wxTopLevelWindow&)
{
}
#endif
