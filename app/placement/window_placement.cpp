#include "window_placement.h"

#include "move_window.h"
#include "toolkit_frames.h"
#include "app/overloaded.h"

WindowPlacement::WindowPlacement(wxTopLevelWindow& window, const wxSize& outerSize)
    : m_window(window)
    , m_events(window, outerSize, [this](const PlacementEvent& event) { Carry(event); })
{
}

// At once, while what the placement decided from still holds: a move left
// for later could reach the window manager after the user has made the
// window fill the screen.
void WindowPlacement::Carry(const PlacementEvent& event)
{
    for (const PlacementAction& action : m_placement.Handle(event))
        std::visit(Overloaded{
                       [&](const Resize& resize) { m_window.SetClientSize(resize.client.width, resize.client.height); },
                       [&](const Move& move) { MoveWindow(m_window, move.frame.x, move.frame.y); },
                       [&](const LeaveMaximised&) { m_window.Maximize(false); },
                       [&](const KeepToolkitFromFrames&) { KeepTheToolkitFromFrames(m_window); },
                   },
                   action);
}
