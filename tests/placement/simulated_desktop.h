#pragma once

#include "recordings.h"
#include "simulated_window_manager.h"
#include "simulated_x_server.h"

#include "app/placement/event_source.h"
#include "app/placement/placement.h"

#include <optional>
#include <string>
#include <vector>

// The program's window on a simulated desktop: an X server, a window
// manager with the habits given, and the program with its own event source
// and placement, as the program runs them. The window manager and the
// program each go at their own pace: the caller says which takes its next
// step, and so when the program reads its events. What the placement
// answers is asked of the window manager at once, through the toolkit,
// which sends a resize only once the program has caught up. Everything is
// written down as the lines of the placement's table, and whatever goes
// wrong in an exchange as a fault.
class SimulatedDesktop
{
public:
    // Shows the window; nothing has happened to it yet.
    explicit SimulatedDesktop(const WindowManagerHabits& habits);

    // What the user does. The window manager first does all it was asked
    // before. A drag goes to it in steps, and stopping the program keeps it
    // from reading until it goes on.
    void Do(const UserAct& act, int dragSteps = 8);

    bool WindowManagerHasWork() const { return m_windowManager.HasWork(); }
    void WindowManagerWorks();
    bool ProgramHasEvents() const { return !m_stopped && m_server.HasEvents(); }
    void ProgramReads();
    // Nothing waits to be done or read, and the program is going.
    bool IsQuiet() const { return !WindowManagerHasWork() && !ProgramHasEvents() && !m_stopped; }
    // The window manager does all it has to, then the program reads all it
    // was told, until neither has anything more to do.
    void SettleInTurn();

    const SimulatedXServer& XServer() const { return m_server; }
    const SimulatedWindowManager& WindowManager() const { return m_windowManager; }
    // Whether the program keeps the toolkit from the window manager's frames.
    bool IsToolkitKeptFromFrames() const { return m_toolkitKept; }
    // The client area the placement was last told of.
    const std::optional<Rect>& ToldClientArea() const { return m_toldClient; }
    // Everything told, answered and done so far, as a table's row.
    PlacementRecording Transcript(const std::string& name) const;
    // What went wrong: too many answers to one event, a move or a resize
    // while the user drags the window, an exchange that never ends.
    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    // Tells the event source a fact, the placement what it makes of it,
    // and carries out the answers; the fact came while the user dragged the
    // window, or did not.
    void Tell(const WindowFact& fact, bool whileDragging);
    void Carry(const PlacementAction& action);

    const WindowManagerHabits m_habits;
    SimulatedXServer m_server;
    SimulatedWindowManager m_windowManager;
    EventSource m_source;
    Placement m_placement;
    bool m_stopped = false;
    bool m_toolkitKept = false;
    std::optional<Rect> m_toldClient;
    // The resizes the toolkit is yet to send.
    std::vector<Resize> m_resizes;
    std::vector<RecordedStep> m_steps;
    std::vector<std::string> m_faults;
};
