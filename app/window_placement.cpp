#include "window_placement.h"

#include "hold_window_size.h"
#include "move_window.h"
#include "overloaded.h"

WindowPlacement::WindowPlacement(wxTopLevelWindow& window, const wxSize& outerSize)
    : m_window(window)
    , m_events(window, outerSize, [this](const PlacementEvent& event) { Carry(event); })
{
}

void WindowPlacement::Carry(const PlacementEvent& event)
{
    const PlacementActions actions = m_placement.Handle(event);
    if (actions.empty())
        return;
    // From the window's event loop, outside the toolkit's own handling of
    // the event; a call still queued when the window goes is dropped with it.
    m_window.CallAfter([this, actions] {
        for (const PlacementAction& action : actions)
            std::visit(Overloaded{
                           [&](const Resize& resize) {
                               m_window.SetClientSize(resize.client.width, resize.client.height);
                           },
                           [&](const Move& move) { MoveWindow(m_window, move.frame.x, move.frame.y); },
                           [&](const LeaveMaximised&) { m_window.Maximize(false); },
                           [&](const HoldSize& hold) { HoldWindowSize(m_window, hold.held); },
                       },
                       action);
    });
}
