#pragma once

#include <wx/window.h>

// Serves the window's pending repaint now, inside this call, rather than
// when the toolkit gets round to it.
#ifdef __WXGTK__
void RepaintNow(wxWindow& window);
#else
inline void RepaintNow(wxWindow& window)
{
    window.Update();
}
#endif
