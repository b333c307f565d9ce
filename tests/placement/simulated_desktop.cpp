#include "simulated_desktop.h"

#include "support/promises.h"

#include "app/overloaded.h"

#include <sstream>

namespace
{

// Far more than any window manager's answers to one act take.
constexpr int MOST_STEPS_TO_SETTLE = 2000;
// A full screen left at once gets the frame and the place.
constexpr size_t MOST_ANSWERS_AN_EVENT = 3;

// The work area the window manager publishes, if any.
std::optional<Rect> Published(const WindowManagerHabits& habits)
{
    return habits.publishesTheWorkArea ? std::optional<Rect>(habits.workArea) : std::nullopt;
}

// The toolkit shows the window centred in the work area, at its outer size
// less the frame where the window manager answered its request for it.
Rect ShownAt(const WindowManagerHabits& habits)
{
    const Size outer{promised::WINDOW_SIDE * habits.scale, promised::WINDOW_SIDE * habits.scale};
    const Point corner = CentredIn(WorkAreaFound(Published(habits), habits.screen), outer);
    const FrameBorders frame = habits.answersFrameRequests.value_or(FrameBorders{0, 0, 0, 0});
    return {corner.x, corner.y, outer.width - frame.left - frame.right, outer.height - frame.top - frame.bottom};
}

} // namespace

SimulatedDesktop::SimulatedDesktop(const WindowManagerHabits& habits)
    : m_habits(habits)
    , m_server(ShownAt(habits), habits.screen, Published(habits), habits.scale)
    , m_windowManager(habits, m_server)
{
    using Publishing = WindowManagerHabits::Publishing;
    Tell(ProgramShows{{promised::WINDOW_SIDE, promised::WINDOW_SIDE},
                      m_server.WorkAreaRead(),
                      m_server.MonitorRead(),
                      habits.scale,
                      habits.publishes != Publishing::Never && habits.saysItPublishes && !habits.drawsShadows,
                      habits.drawsShadows,
                      m_server.Client()},
         false);
    m_windowManager.Receive(ProgramMapsTheWindow{});
}

void SimulatedDesktop::Do(const UserAct& act, int dragSteps)
{
    m_steps.push_back(act);
    if (std::holds_alternative<UserStopsTheProgram>(act))
    {
        m_stopped = true;
        return;
    }
    if (std::holds_alternative<UserLetsTheProgramGoOn>(act))
    {
        m_stopped = false;
        return;
    }
    // The window manager takes what the user does after what it has been
    // asked before.
    while (m_windowManager.HasWork())
        m_windowManager.Work();
    const auto* drag = std::get_if<UserDrags>(&act);
    if (!drag)
    {
        m_windowManager.Receive(act);
        return;
    }
    const Point from = m_server.TopWindow().Origin();
    for (int step = 1; step <= dragSteps; ++step)
        m_windowManager.Receive(UserAct{UserDrags{{from.x + (drag->frame.x - from.x) * step / dragSteps,
                                                   from.y + (drag->frame.y - from.y) * step / dragSteps}}});
    m_windowManager.Receive(UserLetsGo{});
}

void SimulatedDesktop::WindowManagerWorks()
{
    m_windowManager.Work();
}

void SimulatedDesktop::ProgramReads()
{
    bool whileDragging = false;
    for (const WindowFact& fact : m_server.ReadEvent(whileDragging))
        Tell(fact, whileDragging);
    // Caught up, the program may take in a frame changed before the drag,
    // and size the window for it.
    if (!m_server.HasEvents())
        Tell(CaughtUp{}, false);
}

void SimulatedDesktop::SettleInTurn()
{
    for (int step = 0; step < MOST_STEPS_TO_SETTLE; ++step)
    {
        if (WindowManagerHasWork())
            WindowManagerWorks();
        else if (ProgramHasEvents())
            ProgramReads();
        else
            return;
    }
    m_faults.push_back("the exchange with the window manager did not end");
}

PlacementRecording SimulatedDesktop::Transcript(const std::string& name) const
{
    // The outer frame as the user sees it: the one the window manager
    // publishes, or else the window tree's.
    const std::optional<FrameBorders>& extents = m_server.FrameExtents();
    const Rect outer = extents ? FrameAround(m_server.Client(), *extents) : m_server.TopWindow();
    return {name, m_steps, outer};
}

void SimulatedDesktop::Tell(const WindowFact& fact, bool whileDragging)
{
    m_steps.push_back(fact);
    for (const PlacementEvent& event : m_source.Take(fact))
    {
        m_steps.push_back(event);
        if (const auto* configured = std::get_if<Configured>(&event))
            m_toldClient = configured->client;
        const PlacementActions actions = m_placement.Handle(event);
        std::ostringstream line;
        line << "line " << m_steps.size() << ": ";
        if (actions.size() > MOST_ANSWERS_AN_EVENT)
            m_faults.push_back(line.str() + "too many answers to one event");
        for (const PlacementAction& action : actions)
        {
            m_steps.push_back(action);
            const bool movesOrSizes = std::holds_alternative<Move>(action) || std::holds_alternative<Resize>(action);
            if (whileDragging && movesOrSizes)
                m_faults.push_back(line.str() + "a move or a resize while the user drags the window");
            // The toolkit sends a resize when it next lays the window out,
            // once the program has caught up.
            if (const auto* resize = std::get_if<Resize>(&action))
                m_resizes.push_back(*resize);
            else
                Carry(action);
        }
    }
    if (std::holds_alternative<CaughtUp>(fact))
    {
        for (const Resize& resize : m_resizes)
            Carry(resize);
        m_resizes.clear();
    }
}

void SimulatedDesktop::Carry(const PlacementAction& action)
{
    const int s = m_habits.scale;
    std::visit(Overloaded{
                   [&](const Resize& resize) {
                       m_windowManager.Receive(ProgramSizesTheWindow{{resize.client.width * s, resize.client.height * s}});
                   },
                   [&](const Move& move) {
                       m_windowManager.Receive(ProgramMovesTheWindow{{move.frame.x * s, move.frame.y * s}});
                   },
                   [&](const LeaveMaximised&) { m_windowManager.Receive(ProgramLeavesMaximised{}); },
                   [&](const KeepToolkitFromFrames&) { m_toolkitKept = true; },
               },
               action);
}
