/*
 * Plays a window manager as two queues: requests and user acts wait as plans in one, and a plan,
 * once it is run, fills the other with small changes to the simulated X server. A call of Work
 * makes at most one change, so the program can read its events between any two of them. Flags such
 * as m_maximised and m_fullScreen are set while planning, and the server follows as the changes
 * run. The habits decide which changes are made, in what order, and whether the window's place is
 * told afterwards. Maximising and full screen save the normal place first, and leaving them takes
 * it back.
 */
#include "simulated_window_manager.h"

#include "app/overloaded.h"

#include <algorithm>

namespace
{

using Habits = WindowManagerHabits;

} // namespace

// The work area and the borders are members of their own because they change later: the first with
// the screen, the second with the theme and with stepwise maximising.
SimulatedWindowManager::SimulatedWindowManager(const WindowManagerHabits& habits, SimulatedXServer& server)
    : m_habits(habits)
    , m_server(server)
    , m_workArea(habits.workArea)
    , m_borders(habits.borders)
{
}

// Nothing is decided here. The input waits until the changes planned before it are done, so Plan
// judges it by the state they left. It is captured by value, since callers pass temporaries.
void SimulatedWindowManager::Receive(const WindowManagerInput& input)
{
    m_work.push_back([this, input] { Plan(input); });
}

// Plans that lead to no change, such as a move the habits ignore, are passed over in the same call
// until one yields a change or none are left.
void SimulatedWindowManager::Work()
{
    while (m_changes.empty() && !m_work.empty())
    {
        // Taken out of the queue before it runs, because a plan may add work itself, as a
        // late-sized maximising does.
        const Change plan = m_work.front();
        m_work.pop_front();
        plan();
    }
    // Every waiting plan came to nothing, so there is no change to make.
    if (m_changes.empty())
        return;
    const Change change = m_changes.front();
    m_changes.pop_front();
    change();
    // Done placing the window once it has nothing more to do for it.
    if (m_server.IsMapped() && !HasWork())
        m_placing = false;
}

// Checks made directly in a branch use the state at planning; those inside a queued change use the
// state when that change runs.
void SimulatedWindowManager::Plan(const WindowManagerInput& input)
{
    std::visit(Overloaded{
                   [&](const ProgramMapsTheWindow&) { PlanShowing(); },
                   [&](const ProgramMovesTheWindow& move) {
                       if (!m_habits.takesTheProgramsMoves)
                           return;
                       // A tiled, maximised, full screen or not yet managed window stays put, and
                       // the program is told where it is instead.
                       if (!Movable())
                       {
                           Then([this] { TellPlace(); });
                           return;
                       }
                       Then([this, move] {
                           // Whether the corner asked for is the client area's or the frame's.
                           // With borders of 4 left and 24 on top, a move to 100,100 puts the
                           // client there and the frame at 96,76 in the first case; in the second
                           // the frame is at 100,100 and the client at 104,124.
                           const bool clients =
                               m_habits.moves == Habits::Moves::TheClientArea
                               || (m_habits.moves == Habits::Moves::TheClientAreaWhilePlacing && m_placing);
                           // Cleared only after it was read above, so this move still counts as
                           // one made while placing and the next does not.
                           m_placing = false;
                           const FrameBorders offset = Offset();
                           const Point corner = clients ? Point{move.corner.x - offset.left, move.corner.y - offset.top}
                                                        : move.corner;
                           PutFrame(corner, m_server.Client().Extent());
                       });
                   },
                   [&](const ProgramSizesTheWindow& size) {
                       // The client's origin is kept, so the window grows or shrinks at its right
                       // and bottom.
                       Then([this, size] {
                           if (Movable())
                               m_server.Place({m_server.Client().Origin().x, m_server.Client().Origin().y,
                                               size.client.width, size.client.height});
                           // A refusal is told too, as the window's place.
                           TellPlace();
                       });
                   },
                   [&](const ProgramLeavesMaximised&) {
                       // Refused without any answer, unlike a move or a resize that cannot be
                       // carried out.
                       if (!m_maximised || m_habits.keepsMaximised)
                           return;
                       // A maximised state that fills the screen is a full
                       // screen too, and ends with it (evilwm).
                       if (m_fullScreen)
                           PlanLeavingFullScreen();
                       else
                           PlanLeavingMaximised();
                   },
                   [&](const UserAct& act) { PlanUserAct(act); },
                   [&](const UserLetsGo&) {
                       // Where places are held back during a drag, the final one is told here,
                       // once the drag is marked as over.
                       Then([this] {
                           m_server.SetDragging(false);
                           if (!m_habits.tellsPlacesWhileDragged && m_managed && !m_minimised)
                               TellPlace();
                       });
                   },
               },
               input);
}

void SimulatedWindowManager::PlanUserAct(const UserAct& act)
{
    const bool onScreen = m_managed && !m_minimised;
    // Does nothing for a window that is off the screen or cannot be moved; the program is not told
    // either.
    const auto moveTo = [&](Point corner) {
        if (onScreen && Movable())
            Then([this, corner] { PutFrame(corner, m_server.Client().Extent()); });
    };
    std::visit(Overloaded{
                   [&](const UserDrags& drag) {
                       if (!onScreen || !Movable())
                           return;
                       // After a drag, Save records the frame's corner again, whatever move came
                       // before.
                       m_movedThroughItself = false;
                       Then([this, drag] {
                           m_server.SetDragging(true);
                           const FrameBorders o = Offset();
                           m_server.Place({drag.frame.x + o.left, drag.frame.y + o.top, m_server.Client().width,
                                           m_server.Client().height});
                           if (m_habits.tellsPlacesWhileDragged)
                               TellPlace();
                       });
                   },
                   [&](const UserMoves& move) {
                       // By the window's own request, as the program's moves.
                       if (!m_habits.takesTheProgramsMoves)
                           return;
                       moveTo(move.frame);
                       m_movedThroughItself = false;
                   },
                   [&](const UserMovesThroughTheWindowManager& move) {
                       moveTo(move.frame);
                       m_movedThroughItself = true;
                   },
                   [&](const UserMinimises&) {
                       if (!onScreen)
                           return;
                       m_minimised = true;
                       // Both calls are one change, so the program cannot read between them. The
                       // window is marked iconic before it is unmapped; restoring goes the other
                       // way round.
                       Then([this] {
                           m_server.SetIconic(true);
                           m_server.Unmap();
                       });
                   },
                   [&](const UserRestores&) {
                       if (!m_minimised)
                           return;
                       m_minimised = false;
                       Then([this] {
                           m_server.Map();
                           m_server.SetIconic(false);
                       });
                   },
                   [&](const UserAsksMaximised&) {
                       if (onScreen && !m_maximised && !m_fullScreen)
                           PlanMaximising();
                   },
                   [&](const UserLeavesMaximised&) {
                       if (m_maximised && !m_fullScreen)
                           PlanLeavingMaximised();
                   },
                   [&](const UserAsksFullScreen&) {
                       // Full screen starts only from a normal window, so the place saved for it
                       // is the normal one.
                       if (onScreen && !m_maximised && !m_fullScreen
                           && m_habits.fullScreens != Habits::FullScreening::Refuses)
                           PlanFullScreen(m_habits.fullScreens == Habits::FullScreening::KeepsTheSize, false);
                   },
                   [&](const UserLeavesFullScreen&) {
                       if (m_fullScreen)
                           PlanLeavingFullScreen();
                   },
                   [&](const UserSwitchesWorkspace&) {
                       if (!onScreen)
                           return;
                       // Two changes, so the program may find the window unmapped in between. The
                       // iconic state is left alone, which tells this apart from minimising.
                       Then([this] { m_server.Unmap(); });
                       Then([this] { m_server.Map(); });
                   },
                   [&](const UserChangesTheme& theme) {
                       if (m_habits.frame == Habits::Frame::OutsideX)
                           return;
                       Then([this, theme] {
                           // Read before the borders change, so that the frame's corner holds and
                           // the client moves. With the frame at 10,10 and the top border going
                           // from 20 to 30, the client goes from y 30 to y 40.
                           const Point corner = m_server.TopWindow().Origin();
                           // An X border has one width on all sides, so the theme's left border
                           // stands for all four.
                           m_borders = m_habits.frame == Habits::Frame::XBorder
                                           ? FrameBorders{theme.frame.left, theme.frame.left, theme.frame.left,
                                                          theme.frame.left}
                                           : theme.frame;
                           // A frame the window does not have now is given
                           // back at the new size.
                           if (!m_framed)
                               return;
                           Publish(Offset());
                           Reframe();
                           if (m_habits.tile)
                               FitTheTile();
                           else
                               PutFrame(corner, m_server.Client().Extent());
                       });
                   },
                   [&](const UserResizesTheScreen& resize) { PlanScreenChange(resize.screen); },
                   [&](const UserStopsTheProgram&) {},
                   [&](const UserLetsTheProgramGoOn&) {},
               },
               act);
}

// Arranges one change of state by the habit's order; a part that the order leaves out does not
// happen. Four parts take four calls of Work, or a single one with atOnce, and then the program
// sees only the end result.
void SimulatedWindowManager::PlanParts(const std::vector<Habits::Part>& order, const Change& state,
                                       const Change& frame, const Change& geometry, bool tellsThePlace, bool atOnce)
{
    std::vector<Change> parts;
    for (Habits::Part part : order)
        switch (part)
        {
        case Habits::Part::State:
            parts.push_back(state);
            break;
        case Habits::Part::Frame:
            parts.push_back(frame);
            break;
        case Habits::Part::Geometry:
            parts.push_back(geometry);
            break;
        case Habits::Part::Place:
            if (tellsThePlace)
                parts.push_back([this] { TellPlace(); });
            break;
        }
    if (!atOnce)
    {
        for (const Change& part : parts)
            Then(part);
        return;
    }
    // The list is captured by value, as the local one is gone by the time the change runs.
    Then([parts] {
        for (const Change& part : parts)
            part();
    });
}

// After such a move, Save keeps the client's corner, which is later used as the frame's, so the
// window comes back shifted by its frame. With borders of 4 left and 24 on top, a client at
// 104,124 returns to 108,148.
bool SimulatedWindowManager::GivesBackAnotherPlace() const
{
    return m_movedThroughItself && m_habits.savesAPagersMoveByTheClientArea;
}

// Frames, places and maps the window, with the frame's publishing and the first telling of the
// place put before or after the mapping as the habits say.
void SimulatedWindowManager::PlanShowing()
{
    if (m_habits.mapsBeforeFraming)
    {
        // The program sees its window mapped and gone again before it has been framed.
        Then([this] { m_server.Map(); });
        Then([this] { m_server.Unmap(); });
    }
    if (m_habits.publishes == Habits::Publishing::BeforeMap)
        PlanPublishingTheFrame();
    // In the window manager's corner, or where the program put the window,
    // which has no frame yet.
    const Point corner =
        m_habits.placesNewWindowsInTheCorner ? m_workArea.Origin() : m_server.Client().Origin();
    // The client keeps its size and moves in by the frame: with borders of 4 left and 24 on top, a
    // client at 300,200 goes to 304,224 and its frame's corner to 300,200.
    Then([this, corner] {
        m_managed = true;
        if (m_habits.frame == Habits::Frame::Reparented)
            m_server.Reparent(Offset());
        else if (m_habits.frame == Habits::Frame::XBorder)
            m_server.SetBorder(m_borders.left);
        const FrameBorders o = Offset();
        if (m_habits.tile)
            m_server.Place(InTheTile(o));
        else
            m_server.Place({corner.x + o.left, corner.y + o.top, m_server.Client().width, m_server.Client().height});
        if (m_habits.firstPlace == Habits::FirstPlace::ToldBeforeMap)
            TellPlace();
    });
    // The place is told after the frame is published and before the window is mapped.
    if (m_habits.publishes == Habits::Publishing::OnceFramed)
    {
        PlanPublishingTheFrame();
        Then([this] { TellPlace(); });
    }
    Then([this] {
        m_server.Map();
        m_server.SetIconic(false);
    });
    if (m_habits.publishes == Habits::Publishing::AfterMap)
        PlanPublishingTheFrame();
    if (m_habits.firstPlace == Habits::FirstPlace::ToldAfterMap)
        Then([this] { TellPlace(); });
}

// The empty frame and the real one are separate changes, so the program may read the empty one and
// act on it first.
void SimulatedWindowManager::PlanPublishingTheFrame()
{
    if (m_habits.publishesNoFrameFirst)
        Then([this] { Publish(FrameBorders{0, 0, 0, 0}); });
    Then([this] { Publish(Offset()); });
}

// Called for a window that is neither maximised nor full screen. The work area is taken at
// planning, and the steps below all use that one.
void SimulatedWindowManager::PlanMaximising()
{
    const Rect area = m_workArea;
    switch (m_habits.maximises)
    {
    // Returns before anything is saved or flagged, so the window still counts as normal.
    case Habits::Maximising::Refuses:
        return;
    case Habits::Maximising::FillsTheScreen:
        PlanFullScreen(false, true);
        return;
    case Habits::Maximising::FillsTheWorkArea:
    case Habits::Maximising::MovesToTheCorner:
        break;
    }
    // Has to come before the changes below, which overwrite the place and, in steps, the borders;
    // the sizes are also worked out from what is saved here.
    Save();
    m_maximised = true;
    const bool fills = m_habits.maximises == Habits::Maximising::FillsTheWorkArea;
    // The frame's corner in the work area's, and the window as large as the
    // work area leaves it, or at its own size.
    const auto maximisedSize = [this, fills, area](bool bothWays) {
        // A work area of 1000 by 700 and borders of 4 at the sides and bottom and 24 on top leave
        // a client of 992 by 672. A drawn shadow is not subtracted, so it may reach beyond the
        // work area.
        const FrameBorders o = SeenOffset();
        const Size own = m_saved->client;
        const Size filled{area.width - o.left - o.right, area.height - o.top - o.bottom};
        if (!fills)
            return own;
        // The first of the maximising steps fills only the height and keeps the window's own
        // width.
        return Size{bothWays ? filled.width : own.width, filled.height};
    };
    if (m_habits.maximisesInSteps)
    {
        // Its maximised frame has no side borders.
        const FrameBorders normal = m_borders;
        // The top border loses as much as a side border is wide: sides of 4 and a top of 24 leave
        // a top of 20 and nothing elsewhere.
        const FrameBorders maximised{0, 0, normal.top - normal.left, 0};
        // The new frame is published and applied while the window still has its old size; the
        // sizing follows in later changes.
        Then([this, maximised] {
            m_borders = maximised;
            Publish(Offset());
            Reframe();
        });
        // Height first: the seen frame stays where it is sideways and goes to the top of the work
        // area.
        Then([this, area, maximisedSize] {
            PlaceSeenFrame({m_server.Client().x - SeenOffset().left, area.y}, maximisedSize(false));
            TellPlace();
        });
        Then([this] { m_server.SetStates(States(true, false, false)); });
        // Then the width, together with the move to the work area's left edge. Each sizing is
        // followed by the state it has reached.
        Then([this, area, maximisedSize] {
            PlaceSeenFrame(area.Origin(), maximisedSize(true));
            TellPlace();
        });
        Then([this] { m_server.SetStates(States(true, true, false)); });
        return;
    }
    const Change state = [this] { m_server.SetStates(States(true, true, false)); };
    const Change geometry = [this, area, maximisedSize] { PlaceSeenFrame(area.Origin(), maximisedSize(true)); };
    if (fills && m_habits.sizesTheMaximisedWindowLate)
    {
        Then(state);
        // Queued as new work rather than as a change, so that inputs already waiting are planned
        // first. If one of them ends the maximised state, the check below drops the sizing, which
        // would otherwise use a saved place that is gone.
        m_work.push_back([this, geometry] {
            if (m_maximised)
                Then([this, geometry] {
                    geometry();
                    TellPlace();
                });
        });
        return;
    }
    // The frame part is empty because the borders stay as they are when maximising in one go.
    PlanParts(m_habits.entering, state, [] {}, geometry, true);
}

// Needs a saved place, which the maximised state guarantees. It is copied for the changes to come
// and then cleared, so that the next Save records a new one.
void SimulatedWindowManager::PlanLeavingMaximised()
{
    m_maximised = false;
    const Saved saved = *m_saved;
    m_saved.reset();
    // A tiled window goes back to its tile; otherwise the window takes its saved size, either
    // where it is now or at its saved corner.
    const Change geometry = [this, saved] {
        if (m_habits.tile)
            m_server.Place(InTheTile(Offset()));
        else if (m_habits.leavesTheMaximisedPlace)
            m_server.Place({m_server.Client().x, m_server.Client().y, saved.client.width, saved.client.height});
        else
            PlaceFrame(saved.corner, saved.client);
    };
    // Undoes the maximising steps: the normal frame first, then the sideways place, one state, the
    // saved size and corner, and last the other state.
    if (m_habits.maximisesInSteps)
    {
        const FrameBorders normal = saved.borders;
        Then([this, normal] {
            m_borders = normal;
            Publish(Offset());
            Reframe();
        });
        // Only the horizontal place is put back here; the height on the screen and the size wait
        // for the geometry below.
        Then([this, saved] { PutFrame({saved.corner.x, m_server.TopWindow().y}, m_server.Client().Extent()); });
        Then([this] { m_server.SetStates(States(true, false, false)); });
        Then(geometry);
        Then([this] { TellPlace(); });
        Then([this] { m_server.SetStates(States(false, false, false)); });
        return;
    }
    PlanParts(m_habits.leaving, [this] { m_server.SetStates(States(false, false, false)); }, [] {}, geometry, true,
              GivesBackAnotherPlace());
}

// With maximisedToo both states are set and later end together. The screen's size is taken at
// planning.
void SimulatedWindowManager::PlanFullScreen(bool keepTheSize, bool maximisedToo)
{
    Save();
    m_fullScreen = true;
    m_maximised = maximisedToo;
    const Size screen = m_server.Screen();
    PlanParts(
        m_habits.entering, [this, maximisedToo] { m_server.SetStates(States(maximisedToo, maximisedToo, true)); },
        [this] {
            if (m_habits.keepsTheFrameInFullScreen)
                return;
            // The frame's borders go only with the window's new size. Its
            // frame window's X border goes at once.
            if (m_habits.sizesTheFrameFirst)
            {
                // From here Offset gives no borders, though the server's frame window keeps them
                // until Reframe runs in the geometry part.
                m_framed = false;
                Publish(m_habits.publishedInFullScreen);
                const Rect top = m_server.TopWindow();
                m_server.PlaceFrameWindow(top, InTheFrameWindowWithoutItsBorder());
                TellPlace();
                return;
            }
            Unframe();
        },
        [this, keepTheSize, screen] {
            // A window that keeps its size is still moved to the screen's corner.
            const Size size = keepTheSize ? m_saved->client : screen;
            const Rect client{0, 0, size.width, size.height};
            if (!m_habits.sizesTheFrameFirst)
            {
                m_server.Place(client);
                return;
            }
            // The frame window takes the new size first, with the client still inset. A separate
            // change then removes the borders and fills it; since Reframe goes by m_framed, the
            // frame part must have run by then.
            m_server.PlaceFrameWindow(client, InTheFrameWindowWithoutItsBorder());
            Next([this, client] {
                Reframe();
                m_server.Place(client);
            });
        },
        m_habits.tellsPlacesInFullScreen);
}

// Clears both flags, as a maximised state that came with the full screen shares its one saved
// place.
void SimulatedWindowManager::PlanLeavingFullScreen()
{
    m_fullScreen = false;
    m_maximised = false;
    const Saved saved = *m_saved;
    m_saved.reset();
    PlanParts(
        m_habits.leaving, [this] { m_server.SetStates(States(false, false, false)); },
        [this] {
            // Set first, because both calls below take the borders from Offset, which is zero
            // without a frame.
            m_framed = true;
            Publish(Offset());
            Reframe();
        },
        [this, saved] {
            // Where the frame goes back to, whether it is back yet or not.
            const FrameBorders o = NormalOffset();
            // A saved corner of 100,100 with borders of 4 left and 24 on top puts the client at
            // 104,124, even if the habit's order gives the frame back after the geometry.
            m_server.Place(m_habits.tile ? InTheTile(o)
                                         : Rect{saved.corner.x + o.left, saved.corner.y + o.top, saved.client.width,
                                                saved.client.height});
        },
        true, GivesBackAnotherPlace());
}

// The old screen size is read now, before the queued resize replaces it. The resize is a change of
// its own, so the program may see the new screen with the old work area.
void SimulatedWindowManager::PlanScreenChange(Size screen)
{
    const Size before = m_server.Screen();
    Then([this, screen] { m_server.ResizeScreen(screen); });
    const Rect area = WorkAreaOn(m_habits, screen);
    // The area is kept even when it is not published, since maximising and new windows depend on
    // it. A maximised or full screen window is then fitted to it.
    const Change publish = [this, area] {
        m_workArea = area;
        if (m_habits.publishesTheWorkArea)
            m_server.PublishWorkArea(area);
        FitTheState();
    };
    switch (m_habits.onScreenChange)
    {
    case Habits::ScreenChanging::LeavesTheWindow:
        Then(publish);
        return;
    case Habits::ScreenChanging::KeepsATenthOnTheScreen:
        Then([this, publish, screen] {
            publish();
            if (!Movable())
                return;
            const Rect frame = m_server.TopWindow();
            const FrameBorders o = Offset();
            // A tenth, rounded to the nearest pixel: on a screen 1000 wide, a frame 405 wide may
            // start at 959 at most, which leaves 41 pixels showing.
            const int right = screen.width - (frame.width + 5) / 10;
            // Leaves the top border and a tenth of the client showing: a screen 800 high, a top of
            // 24 and a client of 300 give 746.
            const int bottom = screen.height - o.top - (m_server.Client().height + 5) / 10;
            // Beyond that on either axis, the window goes back as far as that,
            // and down to that line at the bottom, as openbox does.
            if (frame.x > right || frame.y > bottom)
                PutFrame({std::min(frame.x, right), bottom}, m_server.Client().Extent());
        });
        return;
    case Habits::ScreenChanging::PushesTheWindowIn:
        Then([this, publish, area] {
            // Read before publishing overwrites it, to tell whether the window touched the old
            // area's edge.
            const Rect before = m_workArea;
            publish();
            if (!Movable())
                return;
            const Rect frame = m_server.TopWindow();
            const auto pushed = [](int start, int length, int areaStart, int areaLength, int endBefore) {
                // A window that ended exactly at the old edge follows it: 300 long and ending at
                // 1000, it starts at 900 once the area ends at 1200.
                if (start + length == endBefore)
                    return areaStart + areaLength - length;
                // Otherwise it moves only as far as it must: from 700, a length of 300 goes to 500
                // in an area of 800. One longer than the area begins at its start.
                return std::max(areaStart, std::min(start, areaStart + areaLength - length));
            };
            PutFrame({pushed(frame.x, frame.width, area.x, area.width, before.x + before.width),
                      pushed(frame.y, frame.height, area.y, area.height, before.y + before.height)},
                     m_server.Client().Extent());
        });
        return;
    case Habits::ScreenChanging::ScalesThePlaceFirst:
        Then([this, before, screen] {
            if (!Movable())
                return;
            const Point corner = m_server.TopWindow().Origin();
            // Multiplied before dividing, as these are whole numbers: 300 on a screen going from
            // 1000 to 1280 becomes 384, while dividing first would leave it at 300. The size is
            // not scaled.
            PutFrame({corner.x * screen.width / before.width, corner.y * screen.height / before.height},
                     m_server.Client().Extent());
        });
        Then(publish);
        return;
    }
}

// Fits a maximised or full screen window to the new screen or work area and tells its place. For a
// normal window, or a full screen that kept its own size, nothing is done or told.
void SimulatedWindowManager::FitTheState()
{
    const Size screen = m_server.Screen();
    // A maximised state that fills the screen is a full screen too.
    if (m_fullScreen && (m_habits.fullScreens == Habits::FullScreening::FillsTheScreen || m_maximised))
        m_server.Place({0, 0, screen.width, screen.height});
    else if (m_maximised && m_habits.maximises == Habits::Maximising::FillsTheWorkArea)
    {
        const FrameBorders o = SeenOffset();
        PlaceSeenFrame(m_workArea.Origin(),
                       {m_workArea.width - o.left - o.right, m_workArea.height - o.top - o.bottom});
    }
    else if (m_maximised && m_habits.maximises == Habits::Maximising::MovesToTheCorner)
        PlaceSeenFrame(m_workArea.Origin(), m_server.Client().Extent());
    else
        return;
    TellPlace();
}

// How far the client lies inside its frame at present; nothing while the frame is off.
FrameBorders SimulatedWindowManager::Offset() const
{
    return m_framed ? NormalOffset() : FrameBorders{0, 0, 0, 0};
}

FrameBorders SimulatedWindowManager::NormalOffset() const
{
    if (m_habits.frame == Habits::Frame::OutsideX)
        return {0, 0, 0, 0};
    if (m_habits.drawsShadows)
    {
        // The shadow belongs to the frame's window on every side: a border of 4 and a shadow of 20
        // make 24.
        const int s = m_habits.shadow;
        return {m_borders.left + s, m_borders.right + s, m_borders.top + s, m_borders.bottom + s};
    }
    return m_borders;
}

// The borders without the shadow, for lining up the frame as the user sees it with the work area.
FrameBorders SimulatedWindowManager::SeenOffset() const
{
    return m_framed && m_habits.drawsShadows ? m_borders : Offset();
}

// The client's place in a frame window that has lost a border one pixel wide: borders of 4 left
// and 24 on top give 3,23, and no border stays at zero.
Point SimulatedWindowManager::InTheFrameWindowWithoutItsBorder() const
{
    const FrameBorders o = NormalOffset();
    return {std::max(0, o.left - 1), std::max(0, o.top - 1)};
}

void SimulatedWindowManager::PutFrame(Point corner, Size client)
{
    PlaceFrame(corner, client);
    TellPlace();
}

// Does not tell the place, for callers that tell it themselves or as a separate part.
void SimulatedWindowManager::PlaceFrame(Point corner, Size client)
{
    const FrameBorders o = Offset();
    m_server.Place({corner.x + o.left, corner.y + o.top, client.width, client.height});
}

// The shadow is let over the edge: with borders of 4 left and 24 on top and a shadow of 20, a seen
// corner at 0,0 puts the whole frame at -20,-20 and the client at 4,24.
void SimulatedWindowManager::PlaceSeenFrame(Point corner, Size client)
{
    const FrameBorders seen = SeenOffset();
    const FrameBorders o = Offset();
    PlaceFrame({corner.x + seen.left - o.left, corner.y + seen.top - o.top}, client);
}

void SimulatedWindowManager::FitTheTile()
{
    FitTheTile(Offset());
}

void SimulatedWindowManager::FitTheTile(const FrameBorders& o)
{
    m_server.Place(InTheTile(o));
    TellPlace();
}

// Needs a tile in the habits. The frame fills it and the client gets the rest: a tile of 500 by
// 400 with borders of 4 and a top of 24 leaves 492 by 372.
Rect SimulatedWindowManager::InTheTile(const FrameBorders& o) const
{
    const Rect& tile = *m_habits.tile;
    return {tile.x + o.left, tile.y + o.top, tile.width - o.left - o.right, tile.height - o.top - o.bottom};
}

// Some habits repeat the same place, so the program has to cope with a duplicate.
void SimulatedWindowManager::TellPlace()
{
    if (!m_habits.tellsPlaces)
        return;
    m_server.TellPlace();
    if (m_habits.tellsPlacesTwice)
        m_server.TellPlace();
}

// The flag goes first so that Reframe finds no borders. What is published is the habit's own
// value, which need not match the frame that is really there.
void SimulatedWindowManager::Unframe()
{
    m_framed = false;
    Reframe();
    Publish(m_habits.publishedInFullScreen);
}

// Applies what Offset gives now, so m_framed and m_borders have to be changed before the call. A
// frame outside X leaves nothing to do.
void SimulatedWindowManager::Reframe()
{
    if (m_habits.frame == Habits::Frame::Reparented)
        m_server.SetFrame(Offset());
    else if (m_habits.frame == Habits::Frame::XBorder)
        m_server.SetBorder(Offset().left);
}

void SimulatedWindowManager::Publish(const FrameBorders& borders)
{
    if (m_habits.publishes != Habits::Publishing::Never)
        m_server.SetFrameExtents(borders);
}

// The first save holds until leaving clears it, so a second call cannot replace the normal place
// with a maximised or full screen one.
void SimulatedWindowManager::Save()
{
    if (m_saved)
        return;
    const bool clientsCorner = GivesBackAnotherPlace();
    m_saved = Saved{clientsCorner ? m_server.Client().Origin() : m_server.TopWindow().Origin(),
                    m_server.Client().Extent(), m_borders};
}

// The minimised state is added when the change runs, so setting the other states does not lose it.
StatesChanged SimulatedWindowManager::States(bool maximisedOneWay, bool maximisedBothWays, bool fullScreen) const
{
    return {maximisedOneWay, maximisedBothWays, fullScreen, m_minimised};
}

// Guards the program's moves and sizes, the user's moves and drags, and the shifts after a screen
// change; a window in its tile or filling an area is placed by other means.
bool SimulatedWindowManager::Movable() const
{
    return m_managed && !m_habits.tile && !m_maximised && !m_fullScreen;
}
