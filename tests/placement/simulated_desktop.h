#pragma once

#include "recordings.h"
#include "simulated_window_manager.h"

#include <string>
#include <vector>

// The program's window on a simulated desktop: shown under a simulated
// window manager, its placement told every event and its answers carried
// out at once, as the program does, until the window manager has nothing
// more to tell. What happens is written down as the lines of the
// placement's table, and whatever goes wrong in an exchange as a fault.
class SimulatedDesktop
{
public:
    // Shows the window, and lets it be placed.
    explicit SimulatedDesktop(const WindowManagerHabits& habits);

    // Does what the user does, and lets the exchange that follows end; a
    // drag goes in this many steps.
    void Do(const UserAct& act, int dragSteps = 8);

    const SimulatedWindowManager& WindowManager() const { return m_windowManager; }
    // Everything told, answered and done so far, as a table's row.
    PlacementRecording Transcript(const std::string& name) const;
    // What went wrong: an exchange that did not end, too many answers to
    // one event, a move or a resize while the user dragged the window.
    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    void Exchange(bool dragging);

    SimulatedWindowManager m_windowManager;
    Placement m_placement;
    std::vector<RecordedStep> m_steps;
    std::vector<std::string> m_faults;
};
