#pragma once

#include <wx/window.h>

// Has the window's pending repaint served now, inside this call, rather than
// when the toolkit gets round to it.
#ifdef __WXGTK__
void RepaintNow(wxWindow& window);
#else
inline void RepaintNow(wxWindow& window)
{
    window.Update();
}
#endif
