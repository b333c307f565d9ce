#include "simulated_window_manager.h"

#include "app/overloaded.h"

namespace
{

using Habits = WindowManagerHabits;

} // namespace

SimulatedWindowManager::SimulatedWindowManager(const WindowManagerHabits& habits)
    : m_habits(habits)
    , m_borders(habits.borders)
{
}

void SimulatedWindowManager::Show(Size outer)
{
    m_outer = outer;
    const int s = m_habits.scale;
    // The toolkit shows the window at its outer size, knowing no frame yet,
    // centred in the work area.
    const Size size{outer.width * s, outer.height * s};
    const Point centred = CentredIn(m_habits.workArea, size);
    m_client = {centred.x, centred.y, size.width, size.height};
    Tell(Happening::Shown);
    TellConfigure();

    if (m_habits.publishes == Habits::Publishing::BeforeMap)
        Tell(Happening::FrameExtents);
    // The window manager frames the window as the program asks for it on
    // the screen, and puts it in its place.
    // In its tile, where the program asked, or by the window manager's own
    // rule in the corner.
    m_managed = true;
    if (m_habits.tile)
        FitTheTile();
    else
        MoveFrameTo(m_habits.placesNewWindowsInTheCorner ? m_habits.workArea.Origin() : centred);
    TellConfigure();
    m_mapped = true;
    Tell(Happening::Map);
    if (m_habits.publishes == Habits::Publishing::AfterMap)
        Tell(Happening::FrameExtents);
}

void SimulatedWindowManager::Carry(const PlacementAction& action)
{
    // The toolkit holds the size itself; the rest are requests the window
    // manager gets to once it has sent all it was sending.
    if (const auto* hold = std::get_if<HoldSize>(&action))
        m_sizeHeld = hold->held;
    else
        m_requests.push_back(action);
}

void SimulatedWindowManager::Answer(const PlacementAction& request)
{
    const int s = m_habits.scale;
    const bool obeys = !m_habits.tile && !m_maximised && !m_fullScreen;
    std::visit(Overloaded{
                   [&](const Resize& resize) {
                       // The frame keeps its corner, and the client area its place in it.
                       if (obeys)
                           m_client = {m_client.x, m_client.y, resize.client.width * s, resize.client.height * s};
                       // A refusal is told too, as the window's unchanged place and size.
                       TellConfigure();
                   },
                   [&](const Move& move) {
                       const Point asked{move.frame.x * s, move.frame.y * s};
                       if (obeys && m_placing && m_habits.takesFirstMoveForTheClients)
                           m_client = {asked.x, asked.y, m_client.width, m_client.height};
                       else if (obeys)
                           MoveFrameTo(asked);
                       m_placing = false;
                       TellConfigure();
                   },
                   [&](const LeaveMaximised&) {
                       if (m_maximised && !m_fullScreen)
                           RestoreFromMaximised();
                   },
                   [&](const HoldSize&) {},
               },
               request);
}

void SimulatedWindowManager::Do(const UserAct& act)
{
    // A window in a tile, maximised or filling the screen stays put.
    const auto moveTo = [&](Point frame) {
        if (!IsOnScreen() || m_habits.tile || m_maximised || m_fullScreen)
            return;
        MoveFrameTo(frame);
        TellConfigure();
    };
    std::visit(Overloaded{
                   [&](const UserDrags& drag) { moveTo(drag.frame); },
                   [&](const UserMoves& move) { moveTo(move.frame); },
                   [&](const UserMinimises&) { m_minimised = m_mapped; },
                   [&](const UserRestores&) {
                       if (!m_minimised)
                           return;
                       m_minimised = false;
                       Tell(Happening::Map);
                       TellConfigure();
                   },
                   [&](const UserAsksMaximised&) {
                       if (IsOnScreen() && !m_maximised && !m_fullScreen)
                           Maximise();
                   },
                   [&](const UserAsksFullScreen&) {
                       if (!IsOnScreen() || m_maximised || m_fullScreen)
                           return;
                       if (m_habits.fullScreens != Habits::FullScreening::Refuses)
                           FillTheScreen(m_habits.fullScreens == Habits::FullScreening::KeepsTheSize);
                   },
                   [&](const UserLeavesFullScreen&) {
                       if (m_fullScreen)
                           RestoreFromFullScreen();
                   },
                   [&](const UserSwitchesWorkspace&) {
                       if (!IsOnScreen())
                           return;
                       // Unmapped and mapped again.
                       Tell(Happening::Map);
                       TellConfigure();
                   },
                   [&](const UserChangesTheme& theme) {
                       if (m_habits.frame == Habits::Frame::OutsideX)
                           return;
                       const Point corner = Frame().Origin();
                       m_borders = m_habits.frame == Habits::Frame::XBorder
                                       ? FrameBorders{theme.frame.left, theme.frame.left, theme.frame.left,
                                                      theme.frame.left}
                                       : theme.frame;
                       if (!m_framed)
                           return;
                       // The frame keeps its corner, or fills its tile.
                       if (m_habits.tile)
                           FitTheTile();
                       else
                           MoveFrameTo(corner);
                       if (Publishes())
                           Tell(Happening::FrameExtents);
                       TellConfigure();
                   },
               },
               act);
}

void SimulatedWindowManager::CatchUp()
{
    if (m_statesLater)
    {
        m_maximised = m_statesLater->maximised;
        m_fullScreen = m_statesLater->fullscreen;
        m_statesLater.reset();
        Tell(Happening::States);
    }
    if (m_reports.empty() && m_publishLater)
    {
        m_publishLater = false;
        Tell(Happening::FrameExtents);
    }
    while (m_reports.empty() && !m_requests.empty())
    {
        const PlacementAction request = m_requests.front();
        m_requests.pop_front();
        Answer(request);
    }
    if (m_reports.empty() && m_lateSize)
    {
        m_client = {m_client.x, m_client.y, m_lateSize->width, m_lateSize->height};
        m_lateSize.reset();
        TellConfigure();
    }
    // Done placing the window once it has nothing more to tell of it.
    if (m_reports.empty())
        m_placing = !m_mapped;
}

std::optional<PlacementEvent> SimulatedWindowManager::NextEvent()
{
    if (m_reports.empty())
        CatchUp();
    if (m_reports.empty())
        return std::nullopt;
    const Report report = m_reports.front();
    const bool geometry = report.happening == Happening::Configure || report.happening == Happening::Map
                          || report.happening == Happening::FrameExtents;
    // The event source reads the states with every place, size and frame,
    // and tells them first where they have changed since it last did.
    const StateChanged states{m_maximised, m_fullScreen};
    if ((geometry || report.happening == Happening::States)
        && (states.maximised != m_toldStates.maximised || states.fullscreen != m_toldStates.fullscreen))
    {
        m_toldStates = states;
        if (report.happening == Happening::States)
            m_reports.pop_front();
        // The frame is told again with each change of state.
        m_toldMeasured.reset();
        m_reports.push_front({m_toldPublished ? Happening::FrameExtents : Happening::FrameTree, m_client, m_extents});
        return states;
    }
    // And it measures the window tree with every place and size until the
    // window manager publishes a frame.
    const bool measures = report.happening == Happening::Configure || report.happening == Happening::Map
                          || report.happening == Happening::FrameTree;
    if (measures && !m_toldPublished)
    {
        const FrameBorders measured = InToolkitPixels(TreeBorders());
        if (measured != m_toldMeasured)
        {
            m_toldMeasured = measured;
            return FrameMeasured{measured};
        }
    }
    m_reports.pop_front();
    switch (report.happening)
    {
    case Happening::Shown:
        return Shown{m_outer, InToolkitPixels(m_habits.workArea), Publishes() && m_habits.saysItPublishes};
    case Happening::Configure:
        return Configured{InToolkitPixels(report.client)};
    case Happening::FrameExtents:
        m_toldPublished = true;
        return FramePublished{InToolkitPixels(report.extents)};
    case Happening::Map:
        return Mapped{};
    case Happening::States:
    case Happening::FrameTree:
        return NextEvent();
    }
    return std::nullopt;
}

Rect SimulatedWindowManager::Frame() const
{
    return FrameAround(m_client, TreeBorders());
}

void SimulatedWindowManager::Tell(Happening happening)
{
    if (happening == Happening::FrameExtents)
        m_extents = PublishedBorders();
    m_reports.push_back({happening, m_client, m_extents});
}

void SimulatedWindowManager::TellConfigure()
{
    Tell(Happening::Configure);
    if (m_habits.repeatsReports)
        Tell(Happening::Configure);
}

FrameBorders SimulatedWindowManager::TreeBorders() const
{
    return m_managed ? PublishedBorders() : FrameBorders{0, 0, 0, 0};
}

FrameBorders SimulatedWindowManager::PublishedBorders() const
{
    if (!m_framed || m_habits.frame == Habits::Frame::OutsideX)
        return {0, 0, 0, 0};
    return m_borders;
}

void SimulatedWindowManager::MoveFrameTo(Point corner)
{
    const FrameBorders frame = TreeBorders();
    m_client = {corner.x + frame.left, corner.y + frame.top, m_client.width, m_client.height};
}

void SimulatedWindowManager::FitTheTile()
{
    const FrameBorders frame = TreeBorders();
    const Rect& tile = *m_habits.tile;
    m_client = {tile.x + frame.left, tile.y + frame.top, tile.width - frame.left - frame.right,
                tile.height - frame.top - frame.bottom};
}

void SimulatedWindowManager::Save()
{
    m_saved = Saved{Frame().Origin(), m_client.Extent()};
}

void SimulatedWindowManager::GiveBackSaved()
{
    m_client = {m_client.x, m_client.y, m_saved->size.width, m_saved->size.height};
    MoveFrameTo(m_saved->frame);
    m_saved.reset();
    if (m_habits.tile)
        FitTheTile();
}

void SimulatedWindowManager::Maximise()
{
    const Rect area = m_habits.workArea;
    switch (m_habits.maximises)
    {
    case Habits::Maximising::Refuses:
        return;
    case Habits::Maximising::FillsTheScreen:
        Save();
        FillTheScreen(false);
        m_maximised = true;
        return;
    case Habits::Maximising::FillsTheWorkArea:
    {
        Save();
        const FrameBorders frame = TreeBorders();
        const Rect filled{area.x + frame.left, area.y + frame.top, area.width - frame.left - frame.right,
                          area.height - frame.top - frame.bottom};
        if (m_habits.sizesTheMaximisedWindowLate)
        {
            m_maximised = true;
            Tell(Happening::States);
            m_lateSize = filled.Extent();
            return;
        }
        m_client = filled;
        break;
    }
    case Habits::Maximising::MovesToTheCorner:
        Save();
        MoveFrameTo(area.Origin());
        break;
    }
    if (m_habits.movesBeforeSayingMaximised)
    {
        TellConfigure();
        m_statesLater = StateChanged{true, false};
        return;
    }
    m_maximised = true;
    Tell(Happening::States);
    TellConfigure();
    TellLate();
}

void SimulatedWindowManager::FillTheScreen(bool keepTheSize)
{
    if (!m_saved)
        Save();
    m_framed = false;
    m_fullScreen = true;
    m_client = keepTheSize ? Rect{0, 0, m_client.width, m_client.height}
                           : Rect{0, 0, m_habits.screen.width, m_habits.screen.height};
    Tell(Happening::States);
    if (Publishes())
        Tell(Happening::FrameExtents);
    TellConfigure();
    TellLate();
}

void SimulatedWindowManager::RestoreFromMaximised()
{
    GiveBackSaved();
    ClearStates();
    if (m_lateSize)
    {
        // The size for the maximised state, come late, where the window is.
        m_reports.push_back({Happening::Configure, {m_client.x, m_client.y, m_lateSize->width, m_lateSize->height},
                             m_extents});
        m_lateSize.reset();
    }
    TellConfigure();
    TellLate();
}

void SimulatedWindowManager::RestoreFromFullScreen()
{
    m_framed = true;
    GiveBackSaved();
    ClearStates();
    if (Publishes() && m_habits.republishesTheFrameLate)
        m_publishLater = true;
    else if (Publishes())
        Tell(Happening::FrameExtents);
    TellConfigure();
    TellLate();
}

void SimulatedWindowManager::ClearStates()
{
    if (m_habits.clearsStatesLate)
    {
        m_statesLater = StateChanged{false, false};
        return;
    }
    m_maximised = false;
    m_fullScreen = false;
    Tell(Happening::States);
}

void SimulatedWindowManager::TellLate()
{
    if (m_habits.reportsLate)
        Tell(Happening::Configure);
}

Rect SimulatedWindowManager::InToolkitPixels(const Rect& r) const
{
    const int s = m_habits.scale;
    return {r.x / s, r.y / s, r.width / s, r.height / s};
}

FrameBorders SimulatedWindowManager::InToolkitPixels(const FrameBorders& b) const
{
    const int s = m_habits.scale;
    return {b.left / s, b.right / s, b.top / s, b.bottom / s};
}
