// The placement under simulated window managers of every habit real ones
// have, and the habits between them, whatever the user does, in whatever
// order and at whatever time. rapidcheck draws the window manager, the
// user's acts, and when the window manager and the program each take their
// next step, so that acts land while events and requests are on their way.
// Each time both have done all they had to, the window must be where it
// belongs. A failing case is shrunk, and shown as a row of the placement's
// table, with the habits of the window manager it failed under.
//
// Each run draws the same cases. RC_PARAMS, rapidcheck's own variable,
// draws others: RC_PARAMS="max_success=20000" for many more, or
// RC_PARAMS="seed=N" for another set.
#include "simulated_desktop.h"

#include "support/promises.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{

const bool DRAWS_THE_SAME_CASES = [] {
    setenv("RC_PARAMS", "seed=20261218 max_success=1000", 0);
    return true;
}();

using Habits = WindowManagerHabits;
using Part = Habits::Part;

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

// Borders that differ on every side.
rc::Gen<FrameBorders> Borders()
{
    return rc::gen::construct<FrameBorders>(rc::gen::inRange(0, 9), rc::gen::inRange(0, 9), rc::gen::inRange(0, 45),
                                            rc::gen::inRange(0, 9));
}

// The parts of a state change, in any order but one: a window manager tells
// the window its place once it has moved it.
rc::Gen<std::vector<Part>> Order()
{
    return rc::gen::exec([] {
        std::vector<Part> order{Part::State, Part::Frame, Part::Geometry};
        std::vector<Part> shuffled;
        while (!order.empty())
        {
            const auto next = order.begin() + *rc::gen::inRange<std::ptrdiff_t>(0, order.size());
            shuffled.push_back(*next);
            order.erase(next);
        }
        const auto geometry = std::find(shuffled.begin(), shuffled.end(), Part::Geometry);
        const auto place = geometry + 1 + *rc::gen::inRange<std::ptrdiff_t>(0, shuffled.end() - geometry);
        shuffled.insert(place, Part::Place);
        return shuffled;
    });
}

// A tile inside the work area, with a gap on every side, as herbstluftwm
// leaves one.
rc::Gen<Rect> Tile(const Rect& area)
{
    return rc::gen::apply(
        [area](int left, int top, int right, int bottom) {
            return Rect{area.x + left, area.y + top, area.width - left - right, area.height - top - bottom};
        },
        rc::gen::inRange(1, 200), rc::gen::inRange(1, 200), rc::gen::inRange(1, 200), rc::gen::inRange(1, 200));
}

// Any mixture of the habits real window managers have.
rc::Gen<Habits> AnyHabits()
{
    return rc::gen::exec([] {
        Habits h;
        h.screen = *rc::gen::element(Size{1024, 768}, Size{1280, 720}, Size{1920, 1080});
        h.scale = *rc::gen::element(1, 2);
        h.workArea = *WorkArea(h.screen, h.scale);
        h.publishesTheWorkArea = *rc::gen::inRange(0, 4) != 0;
        h.frame = *rc::gen::element(Habits::Frame::Reparented, Habits::Frame::XBorder, Habits::Frame::OutsideX);
        h.borders = *Borders();
        if (h.frame == Habits::Frame::XBorder)
            h.borders = {h.borders.left, h.borders.left, h.borders.left, h.borders.left};
        h.drawsShadows = h.frame == Habits::Frame::Reparented && *rc::gen::inRange(0, 8) == 0;
        h.publishes = h.frame == Habits::Frame::OutsideX
                          ? Habits::Publishing::Never
                          : *rc::gen::element(Habits::Publishing::BeforeMap, Habits::Publishing::OnceFramed,
                                              Habits::Publishing::AfterMap,
                                              Habits::Publishing::Never);
        h.saysItPublishes = h.publishes != Habits::Publishing::Never && *rc::gen::arbitrary<bool>();
        h.publishesNoFrameFirst = h.publishes != Habits::Publishing::Never && *rc::gen::arbitrary<bool>();
        h.placesNewWindowsInTheCorner = *rc::gen::arbitrary<bool>();
        if (h.publishes == Habits::Publishing::BeforeMap && *rc::gen::arbitrary<bool>())
            h.answersFrameRequests = *Borders();
        h.moves = *rc::gen::element(Habits::Moves::TheFrame, Habits::Moves::TheClientAreaWhilePlacing);
        h.takesTheProgramsMoves = *rc::gen::inRange(0, 6) != 0;
        // weston tells no places; a window in the root has them from the
        // X server itself.
        h.tellsPlaces = !h.drawsShadows && (h.frame != Habits::Frame::Reparented || *rc::gen::arbitrary<bool>());
        if (h.frame == Habits::Frame::Reparented)
            h.tellsPlaces = !h.drawsShadows;
        h.tellsPlacesTwice = *rc::gen::arbitrary<bool>();
        h.savesAPagersMoveByTheClientArea = *rc::gen::arbitrary<bool>();
        h.onScreenChange = *rc::gen::element(Habits::ScreenChanging::LeavesTheWindow,
                                             Habits::ScreenChanging::PushesTheWindowIn,
                                             Habits::ScreenChanging::ScalesThePlaceFirst);
        h.tellsPlacesWhileDragged = *rc::gen::arbitrary<bool>();
        h.tellsPlacesInFullScreen = *rc::gen::arbitrary<bool>();
        // Mapped first where the program put it, as fvwm3 maps it, the
        // window is framed there too.
        h.mapsBeforeFraming = !h.placesNewWindowsInTheCorner && *rc::gen::inRange(0, 6) == 0;
        // A window manager that says nothing of where it first put the
        // window leaves the program to believe it is where it put it itself.
        h.firstPlace = h.placesNewWindowsInTheCorner
                           ? *rc::gen::element(Habits::FirstPlace::ToldBeforeMap, Habits::FirstPlace::ToldAfterMap)
                           : *rc::gen::element(Habits::FirstPlace::ToldBeforeMap, Habits::FirstPlace::ToldAfterMap,
                                               Habits::FirstPlace::NotTold);
        h.maximises = *rc::gen::element(Habits::Maximising::FillsTheWorkArea, Habits::Maximising::MovesToTheCorner,
                                        Habits::Maximising::FillsTheScreen, Habits::Maximising::Refuses);
        h.maximisesInSteps = h.maximises == Habits::Maximising::FillsTheWorkArea && *rc::gen::arbitrary<bool>();
        h.sizesTheMaximisedWindowLate = *rc::gen::arbitrary<bool>();
        h.keepsMaximised = h.maximises == Habits::Maximising::MovesToTheCorner && *rc::gen::inRange(0, 4) == 0;
        h.leavesTheMaximisedPlace = *rc::gen::inRange(0, 4) == 0;
        h.fullScreens = *rc::gen::element(Habits::FullScreening::FillsTheScreen,
                                          Habits::FullScreening::KeepsTheSize, Habits::FullScreening::Refuses);
        h.keepsTheFrameInFullScreen = h.frame == Habits::Frame::Reparented && *rc::gen::inRange(0, 4) == 0;
        // fluxbox's way to fill the screen. The frame window's X border goes
        // before the state: only the full screen's frame, published with it,
        // tells that move from the user's.
        h.sizesTheFrameFirst = h.frame == Habits::Frame::Reparented && h.publishes != Habits::Publishing::Never
                               && h.fullScreens == Habits::FullScreening::FillsTheScreen
                               && !h.keepsTheFrameInFullScreen && *rc::gen::arbitrary<bool>();
        h.entering = *Order();
        h.leaving = *Order();
        // A window manager that keeps a strip of the screen to itself without
        // saying so (awesome) sets the maximised state before it moves the
        // window into the corner below the strip: a move into a corner the
        // program cannot know, made before the state, could not be told from
        // the user's.
        const auto comesFirst = [](const std::vector<Part>& order, Part part, Part other) {
            return std::find(order.begin(), order.end(), part) < std::find(order.begin(), order.end(), other);
        };
        if (h.maximises == Habits::Maximising::MovesToTheCorner && comesFirst(h.entering, Part::Geometry, Part::State))
            h.publishesTheWorkArea = true;
        // Nor does such a window manager move the window into that strip's
        // work area when the screen changes: it leaves it where it is.
        if (!h.publishesTheWorkArea)
            h.onScreenChange = Habits::ScreenChanging::LeavesTheWindow;
        // A frame of a title bar's height for a full screen, as awesome
        // publishes it, comes before the state, and the normal state's frame
        // comes back before the state ends: one that stayed after the end
        // could not be told from a new frame of the normal state's. A window
        // manager that also takes the frame window's X border away first
        // would move the window in a frame that may be the normal one.
        if (h.publishes != Habits::Publishing::Never && !h.sizesTheFrameFirst && *rc::gen::inRange(0, 4) == 0)
        {
            h.publishedInFullScreen = {0, 0, *rc::gen::inRange(1, 45), 0};
            for (std::vector<Part>* order : {&h.entering, &h.leaving})
                std::rotate(order->begin(), std::find(order->begin(), order->end(), Part::Frame),
                            std::find(order->begin(), order->end(), Part::Frame) + 1);
        }
        // A tiling window manager tells the window its tile.
        if (!h.drawsShadows && *rc::gen::inRange(0, 6) == 0)
        {
            h.tile = *Tile(h.workArea);
            if (h.firstPlace == Habits::FirstPlace::NotTold)
                h.firstPlace = Habits::FirstPlace::ToldAfterMap;
        }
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
    // The screen's size now, and the work area the window manager publishes.
    Size screen;
    Rect workArea;
    // Where the user last put the frame's corner, and whether the screen
    // has changed since.
    std::optional<Point> putByTheUser;
    bool screenChangedSince = false;
    bool minimised = false;
    bool fullScreen = false;
    // Maximised by a window manager that keeps it so.
    bool maximised = false;
    bool programStopped = false;
    // A state asked for or given up that the program has yet to see: the
    // window manager may not take a move that comes meanwhile, or the
    // program's answer to the state may come after the move and undo it.
    bool statePending = false;
    // A change of the screen the program has yet to catch up with: the
    // window manager may move the window for it, and a move of the user's
    // meanwhile cannot be told from that one.
    bool screenPending = false;
};

using Act = rc::state::Command<Expectations, SimulatedDesktop>;

// A place for the frame's corner that keeps the whole window on the screen.
// It is not the corner of the screen or of the work area: a move there just
// before a state's request cannot be told from the window manager's move
// into the state's corner.
rc::Gen<Point> OnTheScreen(const Expectations& e)
{
    const int side = promised::WINDOW_SIDE * e.habits.scale;
    const Rect area = e.workArea;
    return rc::gen::suchThat(rc::gen::construct<Point>(rc::gen::inRange(0, e.screen.width - side + 1),
                                                       rc::gen::inRange(0, e.screen.height - side + 1)),
                             [area](Point p) { return p != Point{0, 0} && p != area.Origin(); });
}

// On a scaled screen the toolkit counts in pixels of its own, each as many
// of the screen's as the scale: it can size and move the window only by
// whole ones, and so leave it up to one of them off.
bool Near(int value, int expected, int scale)
{
    return std::abs(value - expected) < scale;
}

// The window as the user sees it: its frame as the window manager
// publishes it or the window tree has it; the window itself where the frame
// cannot be told from its shadow.
Rect SeenFrame(const Habits& habits, const SimulatedXServer& server)
{
    if (habits.drawsShadows)
        return server.Client();
    if (server.FrameExtents())
        return FrameAround(server.Client(), *server.FrameExtents());
    return server.TopWindow();
}

// Checks what must hold once the window manager and the program have done
// all they had to.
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
    const Habits& habits = expect.habits;
    const int s = habits.scale;
    const SimulatedXServer& server = desktop.XServer();
    const SimulatedWindowManager& manager = desktop.WindowManager();
    // A window manager that tells no places, or none in a full screen,
    // leaves the program only the window's size to know then.
    const Rect& client = server.Client();
    const std::optional<Rect>& told = desktop.ToldClientArea();
    const bool placesTold = !habits.drawsShadows && (habits.tellsPlacesInFullScreen || !manager.IsFullScreen());
    promise(told && told->Extent() == client.Extent() && (!placesTold || told->Origin() == client.Origin()),
            "the placement was last told another client area than the window's");
    promise(desktop.IsToolkitKeptFromFrames(), "the toolkit takes in the window manager's frames");
    if (expect.minimised)
        return;
    if (expect.fullScreen)
    {
        promise(manager.IsFullScreen(), "the window does not fill the screen");
        return;
    }
    if (expect.maximised)
    {
        promise(manager.IsMaximised(), "the window manager does not keep the window maximised");
        return;
    }
    promise(!manager.IsMaximised() && !manager.IsFullScreen(), "the window is not back in the normal state");
    const Rect frame = SeenFrame(habits, server);
    const int side = promised::WINDOW_SIDE * s;
    if (habits.tile)
    {
        promise(frame == *habits.tile, "the window is not its tile");
        return;
    }
    // A window manager that takes none of the program's moves puts the
    // window where it likes: only the size is the program's.
    if (habits.drawsShadows || !habits.takesTheProgramsMoves)
    {
        promise(Near(frame.width, side, s) && Near(frame.height, side, s), "the window is not of the promised size");
        return;
    }
    promise(Near(frame.width, side, s) && Near(frame.height, side, s), "the frame is not of the promised size");
    const Rect area = server.WorkArea();
    const Point centred{promised::CentredAt(area.x, area.width, frame.width),
                        promised::CentredAt(area.y, area.height, frame.height)};
    const Point belongs =
        expect.putByTheUser && expect.screenChangedSince
            ? Point{promised::KeptInsideAt(area.x, area.width, expect.putByTheUser->x, frame.width),
                    promised::KeptInsideAt(area.y, area.height, expect.putByTheUser->y, frame.height)}
            : expect.putByTheUser.value_or(centred);
    promise(Near(frame.x, belongs.x, s) && Near(frame.y, belongs.y, s),
            expect.putByTheUser ? "the window is not where the user put it" : "the window is not centred");
}

// How the window manager and the program take turns after an act, until
// both have done all they had to, or for a few steps only: then the next
// act lands with events and requests still on their way.
enum class Pace
{
    // The window manager does all it can before the program reads an event.
    WindowManagerFirst,
    // The program reads each event as soon as it comes.
    ProgramFirst,
    // Any order.
    Drawn,
};

void TakeTurns(SimulatedDesktop& desktop, Pace pace, int steps)
{
    for (int step = 0; step < steps; ++step)
    {
        const bool manager = desktop.WindowManagerHasWork();
        const bool program = desktop.ProgramHasEvents();
        if (!manager && !program)
            return;
        bool programReads = false;
        switch (pace)
        {
        case Pace::WindowManagerFirst:
            programReads = !manager;
            break;
        case Pace::ProgramFirst:
            programReads = program;
            break;
        case Pace::Drawn:
            programReads = program && (!manager || *rc::gen::arbitrary<bool>());
            break;
        }
        if (programReads)
            desktop.ProgramReads();
        else
            desktop.WindowManagerWorks();
    }
}

// Far more steps than any act takes to settle.
constexpr int SETTLING = 2000;

// Each act is done on the simulated desktop. Then the window manager and the
// program take turns at a pace drawn, and where they have done all they had
// to, the promises are checked.
struct DesktopAct : Act
{
    DesktopAct()
        : pace(*rc::gen::element(Pace::WindowManagerFirst, Pace::ProgramFirst, Pace::Drawn))
        , settles(*rc::gen::weightedElement<bool>({{4, true}, {1, false}}))
        , steps(settles ? SETTLING : *rc::gen::inRange(0, 12))
    {
    }
    void apply(Expectations& e) const override
    {
        Expect(e);
        if (settles && !e.programStopped)
        {
            e.statePending = false;
            e.screenPending = false;
        }
    }
    virtual void Expect(Expectations&) const {}
    void run(const Expectations& before, SimulatedDesktop& desktop) const override
    {
        DoOn(desktop);
        TakeTurns(desktop, pace, steps);
        const Expectations after = nextState(before);
        if (desktop.IsQuiet() && !after.programStopped)
            CheckPromises(after, desktop);
    }
    void show(std::ostream& out) const override
    {
        Show(out);
        const char* const paces[] = {"the window manager first", "the program first", "in a drawn order"};
        out << ", " << paces[static_cast<int>(pace)];
        if (!settles)
            out << ", " << steps << " steps";
    }
    virtual void DoOn(SimulatedDesktop& desktop) const = 0;
    virtual void Show(std::ostream& out) const = 0;
    Pace pace;
    bool settles;
    int steps;
};

bool Movable(const Expectations& e)
{
    return !e.minimised && !e.fullScreen && !e.maximised && !e.statePending;
}

bool MovableByTheUser(const Expectations& e)
{
    return Movable(e) && !e.screenPending;
}

struct Drag : DesktopAct
{
    explicit Drag(const Expectations& e)
        : to(*OnTheScreen(e))
        , dragSteps(*rc::gen::inRange(2, 12))
    {
    }
    void checkPreconditions(const Expectations& e) const override { RC_PRE(MovableByTheUser(e)); }
    void Expect(Expectations& e) const override
    {
        if (!e.habits.tile)
        {
            e.putByTheUser = to;
            e.screenChangedSince = false;
        }
    }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserDrags{to}, dragSteps); }
    void Show(std::ostream& out) const override { out << UserAct{UserDrags{to}} << " in " << dragSteps << " steps"; }
    Point to;
    int dragSteps;
};

// By the window's own request, or through the window manager.
template <typename UserMove>
struct MoveInOneStep : DesktopAct
{
    explicit MoveInOneStep(const Expectations& e)
        : to(*OnTheScreen(e))
    {
    }
    void checkPreconditions(const Expectations& e) const override { RC_PRE(MovableByTheUser(e)); }
    void Expect(Expectations& e) const override
    {
        if (!e.habits.tile)
        {
            e.putByTheUser = to;
            e.screenChangedSince = false;
        }
    }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserMove{to}); }
    void Show(std::ostream& out) const override { out << UserAct{UserMove{to}}; }
    Point to;
};

// The acts that take no argument.
template <typename UserActType>
struct PlainAct : DesktopAct
{
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserActType{}); }
    void Show(std::ostream& out) const override { out << UserAct{UserActType{}}; }
};

struct Minimise : PlainAct<UserMinimises>
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(!e.minimised); }
    void Expect(Expectations& e) const override { e.minimised = true; }
};

struct Restore : PlainAct<UserRestores>
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(e.minimised); }
    void Expect(Expectations& e) const override { e.minimised = false; }
};

struct AskMaximised : PlainAct<UserAsksMaximised>
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(Movable(e)); }
    // One window manager maximises a window by making it fill the screen,
    // and says so; another keeps it maximised.
    void Expect(Expectations& e) const override
    {
        e.fullScreen = e.habits.maximises == Habits::Maximising::FillsTheScreen;
        e.maximised = e.habits.keepsMaximised;
        e.statePending = true;
    }
};

// A state the window manager both sets and takes away before the program
// reads either leaves the program no way to tell the state's corner, into
// which the window manager may have moved the window first, from a move of
// the user's: _NET_WM_STATE then holds the normal state again. So a state
// is taken away only once the program has seen it.
struct TakeTheMaximisedStateAway : PlainAct<UserLeavesMaximised>
{
    void checkPreconditions(const Expectations& e) const override
    {
        RC_PRE(e.maximised && !e.minimised && !e.statePending);
    }
    void Expect(Expectations& e) const override
    {
        e.maximised = false;
        e.statePending = true;
    }
};

struct AskFullScreen : PlainAct<UserAsksFullScreen>
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(Movable(e)); }
    void Expect(Expectations& e) const override
    {
        e.fullScreen = e.habits.fullScreens != Habits::FullScreening::Refuses;
        e.statePending = true;
    }
};

struct LeaveFullScreen : PlainAct<UserLeavesFullScreen>
{
    void checkPreconditions(const Expectations& e) const override
    {
        RC_PRE(e.fullScreen && !e.minimised && !e.statePending);
    }
    void Expect(Expectations& e) const override
    {
        e.fullScreen = false;
        e.statePending = true;
    }
};

// The screens a window of the promised size fits on, at a scale of 2 too,
// with a panel beside it.
rc::Gen<Size> AnotherScreen(const Expectations& e)
{
    const Habits habits = e.habits;
    return rc::gen::suchThat(rc::gen::element(Size{1024, 768}, Size{1280, 720}, Size{1920, 1080}, Size{2560, 1440}),
                             [habits](Size screen) {
                                 const Rect area = WorkAreaOn(habits, screen);
                                 const int room = promised::WINDOW_SIDE * habits.scale + 2 * 45;
                                 return area.width >= room && area.height >= room;
                             });
}

// The screen changes size, as when a monitor is unplugged or its resolution
// changed. A window the user moved is kept wholly inside the new work area,
// as close as it can be to where the user put it; one never moved is
// centred. The
// program reads the screen's size when it comes to the change, so that of
// two changes it reads only after both it sees only the second. So it
// catches up with each before the next.
struct ResizeTheScreen : DesktopAct
{
    explicit ResizeTheScreen(const Expectations& e)
        : screen(*AnotherScreen(e))
    {
    }
    void checkPreconditions(const Expectations& e) const override
    {
        RC_PRE(screen != e.screen && !e.screenPending);
    }
    void Expect(Expectations& e) const override
    {
        e.screen = screen;
        e.workArea = WorkAreaOn(e.habits, screen);
        e.screenPending = true;
        e.screenChangedSince = true;
    }
    void DoOn(SimulatedDesktop& desktop) const override { desktop.Do(UserResizesTheScreen{screen}); }
    void Show(std::ostream& out) const override { out << UserAct{UserResizesTheScreen{screen}}; }
    Size screen;
};

struct SwitchWorkspace : PlainAct<UserSwitchesWorkspace>
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(!e.minimised); }
};

struct StopTheProgram : PlainAct<UserStopsTheProgram>
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(!e.programStopped); }
    void Expect(Expectations& e) const override { e.programStopped = true; }
};

struct LetTheProgramGoOn : PlainAct<UserLetsTheProgramGoOn>
{
    void checkPreconditions(const Expectations& e) const override { RC_PRE(e.programStopped); }
    void Expect(Expectations& e) const override { e.programStopped = false; }
};

// A new theme's frame is read when the program comes to its events, so
// that one changed twice before the program reads either leaves it no way
// to tell where the window was in the first; and one changed while a move
// is on its way leaves it no way to tell where the move put the frame. So a
// theme changes once the window manager and the program are done with the
// acts before it, and the program reads its events before the next act. And a full screen has no frame: a new
// theme's frame of none, given back as the full screen ends, cannot be told
// from the full screen's own, which openbox may publish late.
struct ChangeTheme : DesktopAct
{
    ChangeTheme()
        : frame(*Borders())
    {
        settles = true;
        steps = SETTLING;
    }
    void checkPreconditions(const Expectations& e) const override
    {
        RC_PRE(!e.minimised && !e.fullScreen && !e.programStopped && !e.statePending);
    }
    void DoOn(SimulatedDesktop& desktop) const override
    {
        desktop.SettleInTurn();
        desktop.Do(UserChangesTheme{frame});
    }
    void Show(std::ostream& out) const override { out << UserAct{UserChangesTheme{frame}}; }
    FrameBorders frame;
};

} // namespace

RC_GTEST_PROP(PlacementUnderAnyWindowManager, KeepsItsPromisesWhateverTheUserDoesWhenever, ())
{
    Expectations start;
    start.habits = *RecordedOrAnyHabits();
    start.screen = start.habits.screen;
    start.workArea = start.habits.workArea;
    SimulatedDesktop desktop(start.habits);
    desktop.SettleInTurn();
    CheckPromises(start, desktop);
    rc::state::check(start, desktop,
                     rc::state::gen::execOneOfWithArgs<Drag, MoveInOneStep<UserMoves>,
                                                       MoveInOneStep<UserMovesThroughTheWindowManager>, Minimise, Restore, AskMaximised,
                                                       TakeTheMaximisedStateAway, AskFullScreen, LeaveFullScreen,
                                                       SwitchWorkspace, StopTheProgram, LetTheProgramGoOn,
                                                       ChangeTheme, ResizeTheScreen>());
}
