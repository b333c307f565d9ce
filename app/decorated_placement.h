#pragma once

#include <wx/toplevel.h>

// wxGTK guesses the size of the window manager's decorations before a window
// is mapped, and the window manager then puts the window where it likes. This
// gives a top-level window its outer size again, centred on the screen, once
// the real decorations are known: at its first size change after showing.
class DecoratedPlacement
{
public:
    DecoratedPlacement(wxTopLevelWindow& window, const wxSize& outerSize);

private:
    void OnShow(wxShowEvent& event);
    void OnSize(wxSizeEvent& event);

    wxTopLevelWindow& m_window;
    const wxSize m_outerSize;
    bool m_shown = false;
    bool m_placed = false;
};
