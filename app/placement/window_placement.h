#pragma once

#include "placement.h"
#include "window_events.h"

#include <wx/toplevel.h>

// Keeps a fixed-size top-level window where it belongs: its outer frame the
// given size and centred in the work area once the window manager's
// decorations are known, and back there after anything the window manager
// does to it that such a window should not undergo (see Placement). wxGTK
// guesses the decorations before a window is mapped, and the window manager
// then puts the window where it likes, so the toolkit's own centring is not
// enough.
class WindowPlacement
{
public:
    // The outer size is in device-independent pixels.
    WindowPlacement(wxTopLevelWindow& window, const wxSize& outerSize);

private:
    void Carry(const PlacementEvent& event);

    wxTopLevelWindow& m_window;
    Placement m_placement;
    // Last, so that it stops before the placement goes.
    WindowEvents m_events;
};
