#pragma once

#include "frame_borders.h"

#include <wx/toplevel.h>

#include <optional>

// wxGTK guesses the size of the window manager's decorations before a window
// is mapped, and the window manager then puts the window where it likes. This
// gives a top-level window its outer size again, centred on the screen's
// work area, once the real decorations are known: at its first size change
// after showing, and again whenever the window manager publishes a frame of
// another size. Under a window manager that publishes no frames, whose
// mapping most often brings no size change, it does so once the window is
// first mapped.
class DecoratedPlacement
{
public:
    // The outer size is in device-independent pixels.
    DecoratedPlacement(wxTopLevelWindow& window, const wxSize& outerSize);

private:
    void OnShow(wxShowEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnFrameBordersPublished();
    void OnMapped();
    void Place();

    wxTopLevelWindow& m_window;
    const wxSize m_outerSize;
    bool m_shown = false;
    bool m_placed = false;
    bool m_placedOnceMapped = false;
    std::optional<FrameBorders> m_placedWithin;
};
