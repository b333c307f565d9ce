#include "simulated_desktop.h"

#include "support/promises.h"

#include <sstream>

namespace
{

// Far more than any window manager's answers to one act take.
constexpr int MOST_EVENTS_AN_ACT = 200;
// A full screen left at once gets the size held, the size and the place.
constexpr size_t MOST_ANSWERS_AN_EVENT = 3;

} // namespace

SimulatedDesktop::SimulatedDesktop(const WindowManagerHabits& habits)
    : m_windowManager(habits)
{
    // The program shows its window at the promised size.
    m_windowManager.Show({promised::WINDOW_SIDE, promised::WINDOW_SIDE});
    Exchange(false);
}

void SimulatedDesktop::Do(const UserAct& act, int dragSteps)
{
    m_steps.push_back(act);
    const auto* drag = std::get_if<UserDrags>(&act);
    if (!drag)
    {
        m_windowManager.Do(act);
        Exchange(false);
        return;
    }
    const Point from = m_windowManager.Frame().Origin();
    for (int step = 1; step <= dragSteps; ++step)
    {
        const Point on{from.x + (drag->frame.x - from.x) * step / dragSteps,
                       from.y + (drag->frame.y - from.y) * step / dragSteps};
        m_windowManager.Do(UserDrags{on});
        Exchange(true);
    }
}

PlacementRecording SimulatedDesktop::Transcript(const std::string& name) const
{
    return {name, m_steps, m_windowManager.Frame()};
}

void SimulatedDesktop::Exchange(bool dragging)
{
    for (int told = 0; told < MOST_EVENTS_AN_ACT; ++told)
    {
        const std::optional<PlacementEvent> event = m_windowManager.NextEvent();
        if (!event)
            return;
        m_steps.push_back(*event);
        const PlacementActions actions = m_placement.Handle(*event);
        std::ostringstream line;
        line << "line " << m_steps.size() << ": ";
        if (actions.size() > MOST_ANSWERS_AN_EVENT)
            m_faults.push_back(line.str() + "too many answers to one event");
        for (const PlacementAction& action : actions)
        {
            if (dragging && (std::holds_alternative<Move>(action) || std::holds_alternative<Resize>(action)))
                m_faults.push_back(line.str() + "a move or a resize while the user drags the window");
            m_steps.push_back(action);
            m_windowManager.Carry(action);
        }
    }
    m_faults.push_back("the exchange with the window manager did not end");
}
