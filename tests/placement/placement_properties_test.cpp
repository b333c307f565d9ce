// The placement under simulated window managers of every habit real ones
// have, and the habits between them, whatever the user does in whatever
// order: rapidcheck draws the window manager and the user's acts, and each
// time the window manager has answered, the window must be where it
// belongs. A failing case is shrunk, and shown as a row of the placement's
// table, with the habits of the window manager it failed under.
//
// Each run draws the same cases: RC_PARAMS, rapidcheck's own variable, draws
// others, such as RC_PARAMS="max_success=20000" for many more, or
// RC_PARAMS="seed=N" for another set.
#include "simulated_desktop.h"

#include "support/promises.h"

#include "canvas/ball_viewport.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>
#include <rapidcheck/state.h>

#include <cstdlib>
#include <sstream>

namespace
{

const bool DRAWS_THE_SAME_CASES = [] {
    setenv("RC_PARAMS", "seed=20261217 max_success=300", 0);
    return true;
}();

using Habits = WindowManagerHabits;

// The work area beside a panel on one edge of the screen, or all of it; on
// a scaled desktop the panel is scaled too.
rc::Gen<Rect> WorkArea(Size screen, int scale)
{
    return rc::gen::apply(
        [screen, scale](int edge, int thickness) {
            thickness *= scale;
            switch (edge)
            {
            case 1:
                return Rect{thickness, 0, screen.width - thickness, screen.height};
            case 2:
                return Rect{0, 0, screen.width - thickness, screen.height};
            case 3:
                return Rect{0, thickness, screen.width, screen.height - thickness};
            case 4:
                return Rect{0, 0, screen.width, screen.height - thickness};
            default:
                return Rect{0, 0, screen.width, screen.height};
            }
        },
        rc::gen::inRange(0, 5), rc::gen::inRange(20, 61));
}

rc::Gen<FrameBorders> Borders()
{
    return rc::gen::apply([](int side, int top, int bottom) { return FrameBorders{side, side, top, bottom}; },
                          rc::gen::inRange(0, 9), rc::gen::inRange(0, 45), rc::gen::inRange(0, 9));
}

// Any mixture of the habits real window managers have.
rc::Gen<Habits> AnyHabits()
{
    return rc::gen::exec([] {
        Habits h;
        h.screen = *rc::gen::element(Size{1024, 768}, Size{1280, 720}, Size{1920, 1080});
        h.scale = *rc::gen::element(1, 2);
        h.workArea = *WorkArea(h.screen, h.scale);
        h.frame = *rc::gen::element(Habits::Frame::Reparented, Habits::Frame::XBorder, Habits::Frame::OutsideX);
        h.borders = *Borders();
        if (h.frame == Habits::Frame::XBorder)
            h.borders = {h.borders.left, h.borders.left, h.borders.left, h.borders.left};
        h.publishes = h.frame == Habits::Frame::OutsideX
                          ? Habits::Publishing::Never
                          : *rc::gen::element(Habits::Publishing::BeforeMap, Habits::Publishing::AfterMap,
                                              Habits::Publishing::Never);
        h.saysItPublishes = h.publishes != Habits::Publishing::Never && *rc::gen::arbitrary<bool>();
        h.placesNewWindowsInTheCorner = *rc::gen::arbitrary<bool>();
        h.takesFirstMoveForTheClients = *rc::gen::arbitrary<bool>();
        h.maximises = *rc::gen::element(Habits::Maximising::FillsTheWorkArea, Habits::Maximising::MovesToTheCorner,
                                        Habits::Maximising::FillsTheScreen, Habits::Maximising::Refuses);
        h.fullScreens = *rc::gen::element(Habits::FullScreening::FillsTheScreen,
                                          Habits::FullScreening::KeepsTheSize, Habits::FullScreening::Refuses);
        h.movesBeforeSayingMaximised = *rc::gen::arbitrary<bool>();
        h.sizesTheMaximisedWindowLate = *rc::gen::arbitrary<bool>();
        h.clearsStatesLate = !h.movesBeforeSayingMaximised && *rc::gen::arbitrary<bool>();
        h.republishesTheFrameLate = *rc::gen::arbitrary<bool>();
        if (*rc::gen::inRange(0, 6) == 0)
            h.tile = h.workArea;
        h.repeatsReports = *rc::gen::arbitrary<bool>();
        h.reportsLate = *rc::gen::arbitrary<bool>();
        return h;
    });
}

// A recorded window manager's habits half the time, any others the rest.
rc::Gen<Habits> RecordedOrAnyHabits()
{
    std::vector<Habits> recorded;
    for (const NamedHabits& named : RecordedHabits())
        recorded.push_back(named.habits);
    return rc::gen::oneOf(rc::gen::elementOf(recorded), AnyHabits());
}

// What the user expects of the window after each act.
struct Expectations
{
    Habits habits;
    // Where the user last put the frame's corner.
    std::optional<Point> putByTheUser;
    bool minimised = false;
    bool fullScreen = false;
};

using Act = rc::state::Command<Expectations, SimulatedDesktop>;

// A place for the frame's corner that keeps the whole window on the screen.
rc::Gen<Point> OnTheScreen(const Habits& habits)
{
    const int side = promised::WINDOW_SIDE * habits.scale;
    return rc::gen::construct<Point>(rc::gen::inRange(0, habits.screen.width - side + 1),
                                     rc::gen::inRange(0, habits.screen.height - side + 1));
}

// On a scaled screen the toolkit counts in pixels of its own, each as many
// of the screen's as the scale: the work area, the frame's borders and the
// window's place are each rounded down to them, and each may leave the
// window up to a toolkit's pixel off.
bool Near(int value, int expected, int scale)
{
    return std::abs(value - expected) <= 3 * (scale - 1);
}

// Checks what must hold once the window manager has answered.
void CheckPromises(const Expectations& expect, const SimulatedDesktop& desktop)
{
    const auto promise = [&](bool holds, const std::string& what) {
        if (holds)
            return;
        std::ostringstream description;
        description << what << ", under a window manager whose\n"
                    << expect.habits << "in\n"
                    << desktop.Transcript("Simulated");
        RC_FAIL(description.str());
    };
    for (const std::string& fault : desktop.Faults())
        promise(false, fault);
    const SimulatedWindowManager& manager = desktop.WindowManager();
    if (!manager.IsOnScreen())
        return;
    const Habits& habits = expect.habits;
    const Rect client = manager.Client();
    const BallViewport ball = BallViewportIn(client.width, client.height);
    promise(ball.side == std::min(client.width, client.height) && std::abs(2 * ball.x + ball.side - client.width) <= 1
                && std::abs(2 * ball.y + ball.side - client.height) <= 1,
            "the ball is not the largest the canvas holds, centred");
    if (expect.fullScreen)
    {
        promise(!manager.IsSizeHeld(), "the size is held in a full screen");
        return;
    }
    promise(!manager.IsMaximised() && !manager.IsFullScreen(), "the window is not back in the normal state");
    promise(manager.IsSizeHeld(), "the size is not held in the normal state");
    const Rect frame = manager.Frame();
    if (habits.tile)
    {
        promise(frame == *habits.tile, "the window is not its tile");
        return;
    }
    const int s = habits.scale;
    const int side = promised::WINDOW_SIDE * s;
    promise(Near(frame.width, side, s) && Near(frame.height, side, s), "the frame is not of the promised size");
    const Rect area = habits.workArea;
    const Point centred{area.x + (area.width - frame.width) / 2, area.y + (area.height - frame.height) / 2};
    const Point belongs = expect.putByTheUser.value_or(centred);
    promise(Near(frame.x, belongs.x, s) && Near(frame.y, belongs.y, s),
            expect.putByTheUser ? "the window is not where the user put it" : "the window is not centred");
}

// Each act is done on the simulated desktop, and the promises checked once
// the window manager has answered.
struct DesktopAct : Act
{
    void run(const Expectations& before, SimulatedDesktop& desktop) const override
    {
        DoOn(desktop);
        CheckPromises(nextState(before), desktop);
    }
    virtual void DoOn(SimulatedDesktop& desktop) const = 0;
};

bool Movable(const Expectations& e)
{
    return !e.minimised && !e.fullScreen;
}

struct Drag : DesktopAct
{
    explicit Drag(const Expectations& e)
        : to(*OnTheScreen(e.habits))
        , steps(*rc::gen::inRange(2, 12))
    {
    }
    void checkPreconditions(const Expectations& e) const override { RC_PRE(Movable(e)); }
    void apply(Expectations& e) const override
    {
        if (!e.habits.tile)
            e.putByTheUser = to;
    }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserDrags{to}, steps); }
    void show(std::ostream& out) const override { out << UserAct{UserDrags{to}} << " in " << steps << " steps"; }
    Point to;
    int steps;
};

struct MoveInOneStep : DesktopAct
{
    explicit MoveInOneStep(const Expectations& e)
        : to(*OnTheScreen(e.habits))
    {
    }
    void checkPreconditions(const Expectations& e) const override { RC_PRE(Movable(e)); }
    void apply(Expectations& e) const override
    {
        if (!e.habits.tile)
            e.putByTheUser = to;
    }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserMoves{to}); }
    void show(std::ostream& out) const override { out << UserAct{UserMoves{to}}; }
    Point to;
};

struct Minimise : DesktopAct
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(!e.minimised); }
    void apply(Expectations& e) const override { e.minimised = true; }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserMinimises{}); }
    void show(std::ostream& out) const override { out << UserAct{UserMinimises{}}; }
};

struct Restore : DesktopAct
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(e.minimised); }
    void apply(Expectations& e) const override { e.minimised = false; }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserRestores{}); }
    void show(std::ostream& out) const override { out << UserAct{UserRestores{}}; }
};

struct AskMaximised : DesktopAct
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(Movable(e)); }
    // One window manager maximises a window by making it fill the screen,
    // and says so.
    void apply(Expectations& e) const override
    {
        e.fullScreen = e.habits.maximises == Habits::Maximising::FillsTheScreen;
    }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserAsksMaximised{}); }
    void show(std::ostream& out) const override { out << UserAct{UserAsksMaximised{}}; }
};

struct AskFullScreen : DesktopAct
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(Movable(e)); }
    void apply(Expectations& e) const override
    {
        e.fullScreen = e.habits.fullScreens != Habits::FullScreening::Refuses;
    }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserAsksFullScreen{}); }
    void show(std::ostream& out) const override { out << UserAct{UserAsksFullScreen{}}; }
};

struct LeaveFullScreen : DesktopAct
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(e.fullScreen && !e.minimised); }
    void apply(Expectations& e) const override { e.fullScreen = false; }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserLeavesFullScreen{}); }
    void show(std::ostream& out) const override { out << UserAct{UserLeavesFullScreen{}}; }
};

struct SwitchWorkspace : DesktopAct
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(!e.minimised); }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserSwitchesWorkspace{}); }
    void show(std::ostream& out) const override { out << UserAct{UserSwitchesWorkspace{}}; }
};

struct ChangeTheme : DesktopAct
{
    ChangeTheme()
        : frame(*Borders())
    {
    }
    void checkPreconditions(const Expectations& e) const override { RC_PRE(!e.minimised); }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserChangesTheme{frame}); }
    void show(std::ostream& out) const override { out << UserAct{UserChangesTheme{frame}}; }
    FrameBorders frame;
};

} // namespace

RC_GTEST_PROP(PlacementUnderAnyWindowManager, KeepsItsPromisesWhateverTheUserDoes, ())
{
    Expectations start;
    start.habits = *RecordedOrAnyHabits();
    SimulatedDesktop desktop(start.habits);
    CheckPromises(start, desktop);
    rc::state::check(start, desktop,
                     rc::state::gen::execOneOfWithArgs<Drag, MoveInOneStep, Minimise, Restore, AskMaximised,
                                                       AskFullScreen, LeaveFullScreen, SwitchWorkspace,
                                                       ChangeTheme>());
}
