#include "main_window.h"

#include "support/animation.h"
#include "support/promises.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace
{

// A desktop the window is shown on.
struct DesktopCase
{
    std::string name;
    WindowManagerKind windowManager;
    std::optional<ScreenEdge> panel;
};

void PrintTo(const DesktopCase& desktop, std::ostream* out)
{
    *out << desktop.name;
}

// A case's name in the test's, for every kind of case here.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Whether a window manager is installed here: the Wayland desktops that only
// newer systems have may not be.
bool IsInstalled(WindowManagerKind kind)
{
    const std::map<WindowManagerKind, bool> onlyOnNewerSystems = {
        {WindowManagerKind::Labwc, VELMORA_HAS_LABWC},
        {WindowManagerKind::KWinWayland, VELMORA_HAS_KWIN_WAYLAND},
    };
    const auto found = onlyOnNewerSystems.find(kind);
    return found == onlyOnNewerSystems.end() || found->second;
}

// The cases, and those of the Wayland desktops that only newer systems have
// that are installed here.
std::vector<DesktopCase> WithWaylandDesktops(std::vector<DesktopCase> cases,
                                             const std::vector<WindowManagerKind>& wayland)
{
    for (WindowManagerKind kind : wayland)
        if (IsInstalled(kind))
            cases.push_back({Name(kind), kind, std::nullopt});
    return cases;
}

// The cases whose window manager is installed here.
template <typename Case>
std::vector<Case> Installed(std::vector<Case> cases)
{
    cases.erase(std::remove_if(cases.begin(), cases.end(),
                               [](const Case& each) { return !IsInstalled(each.windowManager); }),
                cases.end());
    return cases;
}

// The window manager's states of a window (_NET_WM_STATE) that the tests ask for.
const std::string MAXIMISED_VERTICALLY = "_NET_WM_STATE_MAXIMIZED_VERT";
const std::string MAXIMISED_HORIZONTALLY = "_NET_WM_STATE_MAXIMIZED_HORZ";
const std::string FULL_SCREEN = "_NET_WM_STATE_FULLSCREEN";

bool Holds(const std::vector<std::string>& states, const std::string& state)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Maximised both ways, as a maximise request asks and as GDK has it.
bool IsMaximised(const std::vector<std::string>& states)
{
    return Holds(states, MAXIMISED_VERTICALLY) && Holds(states, MAXIMISED_HORIZONTALLY);
}

// Maximised one way or both.
bool IsMaximisedAtAll(const std::vector<std::string>& states)
{
    return Holds(states, MAXIMISED_VERTICALLY) || Holds(states, MAXIMISED_HORIZONTALLY);
}

// Whether the window manager has given the window the maximised states at
// some time since the test started watching them.
bool WasMaximised(const std::vector<std::vector<std::string>>& given)
{
    return std::any_of(given.begin(), given.end(), IsMaximised);
}

// The sets of states a window has been given, one in braces after another.
std::string Listed(const std::vector<std::vector<std::string>>& given)
{
    std::string listed;
    for (const std::vector<std::string>& states : given)
    {
        listed += "{";
        for (const std::string& state : states)
            listed += (listed.back() == '{' ? "" : " ") + state;
        listed += "}";
    }
    return listed;
}

// Asks for a full screen, and then for its end, and tells whether the
// window left it. The end is asked for only once the window manager has
// given the full screen and the program has seen it. A user, too, leaves it
// only once it shows. A test at full speed would otherwise take it back
// before a slow program had seen it.
testing::AssertionResult GoesFullScreenAndBack(XClient& client, Window window)
{
    client.ChangeState(window, true, FULL_SCREEN);
    if (!PollUntil([&] { return Holds(client.AtomNames(window, "_NET_WM_STATE"), FULL_SCREEN); }))
        return testing::AssertionFailure() << "the window was not made full screen";
    if (!client.HasCaughtUp(window))
        return testing::AssertionFailure() << "the program did not answer a ping";
    client.ChangeState(window, false, FULL_SCREEN);
    if (!PollUntil([&] { return !Holds(client.AtomNames(window, "_NET_WM_STATE"), FULL_SCREEN); }))
        return testing::AssertionFailure() << "the window did not leave the full screen";
    return testing::AssertionSuccess();
}

// Whether the window manager comes to give the window both maximised
// states, watched since XClient::WatchStates, which the program may take
// away at once.
testing::AssertionResult ComesToBeMaximised(XClient& client, Window window)
{
    if (PollUntil([&] { return WasMaximised(client.StatesGiven(window)); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window was not maximised; its states were "
                                       << Listed(client.StatesGiven(window));
}

// Whether the window manager comes to give the window a maximised state, one
// way or both, watched since XClient::WatchStates. fluxbox gives a window of
// a fixed size one way first. The program may take that away before fluxbox
// gives the other.
testing::AssertionResult ComesToBeMaximisedAtAll(XClient& client, Window window)
{
    const auto given = [&] {
        const std::vector<std::vector<std::string>> states = client.StatesGiven(window);
        return std::any_of(states.begin(), states.end(), IsMaximisedAtAll);
    };
    if (PollUntil(given))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window was not maximised; its states were "
                                       << Listed(client.StatesGiven(window));
}

// Whether the window comes to be maximised in neither way.
testing::AssertionResult LeavesTheMaximisedStates(XClient& client, Window window)
{
    if (PollUntil([&] { return !IsMaximisedAtAll(client.AtomNames(window, "_NET_WM_STATE")); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window stayed maximised, at " << client.OuterFrame(window);
}

// Moves the window in one step through the window manager, as a keyboard
// move or a pager does (_NET_MOVERESIZE_WINDOW). Its outer frame goes from
// where it is placed to the given place.
void MoveThroughTheWindowManager(XClient& client, Window window, const Rect& placed, Point to)
{
    const Rect area = client.Geometry(window);
    client.Move(window, area.x + to.x - placed.x, area.y + to.y - placed.y);
}

class PlacementTest : public MainWindowTest, public testing::WithParamInterface<DesktopCase>
{
protected:
    void SetUp() override
    {
        StartDesktop(GetParam().windowManager, {{}, GetParam().panel});
        ASSERT_NO_FATAL_FAILURE(StartProgram());
    }
};

// Centred means centred in the work area, which panels make smaller than the
// screen. The outer frame is what the user sees as the window. It is the
// frame the window manager publishes, or else the one it puts around the
// window in the window tree (ctwm 4.0, blackbox). Where the frame is drawn
// outside X (labwc, sway), it is the window's own area. The frame is placed
// once the window manager has put the window. It is still there once the
// ball has turned a while. Closed by the window manager, the program ends
// well.
using CentredPlacementTest = PlacementTest;

TEST_P(CentredPlacementTest, OuterFrameIs300x300CentredInTheWorkAreaAroundTheRoundBallUntilClosed)
{
    ASSERT_TRUE(OuterFrameComesTo(*client, window, PromisedOuterFrame(*client)));
    EXPECT_TRUE(ShowsTheRoundBall());
    EXPECT_TRUE(IsAnimating([&] { return Canvas(); }));
    EXPECT_EQ(client->OuterFrame(window), PromisedOuterFrame(*client)) << "the window moved on once placed";

    client->Close(window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, CentredPlacementTest,
                         testing::ValuesIn(WithWaylandDesktops(
                             {
                                 {"OpenboxWithAPanelAtTheBottom", WindowManagerKind::Openbox, ScreenEdge::Bottom},
                                 {"KWinWithAPanelOnTheLeft", WindowManagerKind::KWin, ScreenEdge::Left},
                                 {"Ctwm", WindowManagerKind::Ctwm, std::nullopt},
                                 {"Fvwm", WindowManagerKind::Fvwm, std::nullopt},
                                 {"Blackbox", WindowManagerKind::Blackbox, std::nullopt},
                                 {"Awesome", WindowManagerKind::Awesome, std::nullopt},
                                 {"Mutter", WindowManagerKind::Mutter, std::nullopt},
                                 {"Xfwm", WindowManagerKind::Xfwm, std::nullopt},
                                 {"Marco", WindowManagerKind::Marco, std::nullopt},
                                 {"Muffin", WindowManagerKind::Muffin, std::nullopt},
                                 {"Sway", WindowManagerKind::Sway, std::nullopt},
                                 {"I3", WindowManagerKind::I3, std::nullopt},
                                 {"Cwm", WindowManagerKind::Cwm, std::nullopt},
                             },
                             {WindowManagerKind::Labwc, WindowManagerKind::KWinWayland})),
                         CaseName<DesktopCase>);

// A tiling window manager makes the window its tile, fixed size or not: the
// ball is round and centred in it.
using TiledTest = PlacementTest;

TEST_P(TiledTest, ShowsTheRoundBallCentredInTheTile)
{
    ASSERT_TRUE(PollUntil([&] { return client->Geometry(window).width > promised::WINDOW_SIDE; }))
        << "the window was not tiled";
    EXPECT_TRUE(ShowsTheRoundBall());
}

INSTANTIATE_TEST_SUITE_P(Desktops, TiledTest,
                         testing::Values(DesktopCase{"Herbstluftwm", WindowManagerKind::Herbstluftwm, std::nullopt},
                                         DesktopCase{"Spectrwm", WindowManagerKind::Spectrwm, std::nullopt}),
                         CaseName<DesktopCase>);

// A full screen, which window menus and key bindings ask for, is the user's
// wish: the ball is round and whole in the middle of the screen, and leaving
// it gives the window back its size and place.
using FullScreenTest = PlacementTest;

TEST_P(FullScreenTest, ShowsTheRoundBallWholeAndLeavingItGivesTheWindowBack)
{
    const Rect placed = PromisedOuterFrame(*client);
    ASSERT_TRUE(OuterFrameComesTo(*client, window, placed));
    client->ChangeState(window, true, FULL_SCREEN);
    const Size screen = client->ScreenSize();
    EXPECT_TRUE(PollUntil([&] {
        const Rect area = client->Geometry(window);
        return area.width == screen.width && area.height == screen.height;
    })) << "the window does not fill the screen";
    EXPECT_TRUE(ShowsTheRoundBall());

    client->ChangeState(window, false, FULL_SCREEN);
    EXPECT_TRUE(OuterFrameComesTo(*client, window, placed));
}

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenTest,
                         testing::Values(DesktopCase{"KWin", WindowManagerKind::KWin, std::nullopt},
                                         DesktopCase{"Jwm", WindowManagerKind::Jwm, std::nullopt},
                                         DesktopCase{"Xfwm", WindowManagerKind::Xfwm, std::nullopt},
                                         DesktopCase{"Sway", WindowManagerKind::Sway, std::nullopt}),
                         CaseName<DesktopCase>);

// A maximise request, as a pager, a key binding or a window menu sends it,
// changes nothing: the window leaves the maximised state the window manager
// put it in, at its size and place, around the round ball.
using MaximiseTest = PlacementTest;

TEST_P(MaximiseTest, LeavesTheWindowAtItsSizeAndPlace)
{
    // Placed, as the user sees it once it stays there.
    const Rect placed = PromisedOuterFrame(*client);
    ASSERT_TRUE(OuterFrameStaysAt(*client, window, placed));
    client->WatchStates(window);
    client->ChangeState(window, true, MAXIMISED_VERTICALLY, MAXIMISED_HORIZONTALLY);
    ASSERT_TRUE(ComesToBeMaximised(*client, window));
    Rect outer{};
    EXPECT_TRUE(PollUntil([&] {
        outer = client->OuterFrame(window);
        return outer == placed && !IsMaximisedAtAll(client->AtomNames(window, "_NET_WM_STATE"));
    })) << "outer frame " << outer;
    EXPECT_TRUE(ShowsTheRoundBall());
}

INSTANTIATE_TEST_SUITE_P(Desktops, MaximiseTest,
                         testing::ValuesIn(WithWaylandDesktops({{"Ctwm", WindowManagerKind::Ctwm, std::nullopt},
                                                                {"Sway", WindowManagerKind::Sway, std::nullopt}},
                                                               {WindowManagerKind::Labwc})),
                         CaseName<DesktopCase>);

// A window the user has moved stays where the user put it, also once
// minimised and restored.
using MovedByTheUserTest = PlacementTest;

TEST_P(MovedByTheUserTest, StaysWhereTheUserPutItWhenMinimisedAndRestored)
{
    const Rect placed = PromisedOuterFrame(*client);
    ASSERT_TRUE(OuterFrameComesTo(*client, window, placed));
    // By the title bar, a little way in from the frame's corner.
    const Point grab{placed.x + 100, client->Geometry(window).y - 8};
    ASSERT_TRUE(client->Drag(window, grab, {grab.x - 150, grab.y - 45})) << "the window did not follow the pointer";
    const Rect moved{placed.x - 150, placed.y - 45, placed.width, placed.height};
    ASSERT_TRUE(OuterFrameComesTo(*client, window, moved));

    client->Minimise(window);
    ASSERT_TRUE(PollUntil([&] { return client->IsMinimised(window); })) << "the window was not minimised";
    client->Activate(window);
    ASSERT_TRUE(PollUntil([&] { return !client->IsMinimised(window); })) << "the window was not restored";
    EXPECT_TRUE(IsAnimating([&] { return Canvas(); }));
    EXPECT_TRUE(OuterFrameStaysAt(*client, window, moved));
}

INSTANTIATE_TEST_SUITE_P(Desktops, MovedByTheUserTest,
                         testing::Values(DesktopCase{"Ctwm", WindowManagerKind::Ctwm, std::nullopt},
                                         DesktopCase{"Openbox", WindowManagerKind::Openbox, std::nullopt}),
                         CaseName<DesktopCase>);

// How the user moves the window.
enum class UserMove
{
    // In one step, through the window manager, as a keyboard move or a pager
    // does (_NET_MOVERESIZE_WINDOW).
    AskingTheWindowManager,
    // In one step, by the window's own request, as xdotool's windowmove does,
    // where the window manager takes no move asked of it.
    ByTheWindowsRequest,
    // By its title bar, with the pointer.
    Dragging,
};

// What a window manager makes of a maximise request for a window of a fixed
// size.
enum class Maximising
{
    // Nothing.
    Refused,
    // It gives the window the maximised states, which the program asks it to
    // take away again.
    Undone,
    // It gives the window the maximised states and keeps them, whatever the
    // program asks: awesome 4.3, which merges a request's two states and
    // loses their removal. The user takes them away with its key, Super+M.
    UndoneByTheUser,
};

// A window manager, how the user moves the window under it, and what it
// makes of a maximise request.
struct UserMoveCase
{
    std::string name;
    WindowManagerKind windowManager;
    UserMove move;
    Maximising maximising;
};

void PrintTo(const UserMoveCase& moveCase, std::ostream* out)
{
    *out << moveCase.name;
}

// A window the user has moved stays where the user put it: through a full
// screen and back, and through a maximise request, which either changes
// nothing or is undone.
class MovedByTheUserThroughStatesTest : public MainWindowTest, public testing::WithParamInterface<UserMoveCase>
{
protected:
    void SetUp() override
    {
        StartDesktop(GetParam().windowManager);
        ASSERT_NO_FATAL_FAILURE(StartProgram());
    }

    // Moves the window, placed, so that its outer frame goes to the place.
    void MoveAsTheUser(const Rect& placed, Point to)
    {
        switch (GetParam().move)
        {
        case UserMove::AskingTheWindowManager:
            MoveThroughTheWindowManager(*client, window, placed, to);
            break;
        case UserMove::ByTheWindowsRequest:
            client->RequestMove(window, to);
            break;
        case UserMove::Dragging:
        {
            // By the title bar, a little way in from the frame's corner.
            const Point grab{placed.x + 100, client->Geometry(window).y - 8};
            ASSERT_TRUE(client->Drag(window, grab, {grab.x + to.x - placed.x, grab.y + to.y - placed.y}))
                << "the window did not follow the pointer";
            break;
        }
        }
    }
};

TEST_P(MovedByTheUserThroughStatesTest, StaysWhereTheUserPutItThroughAFullScreenAndAMaximiseRequest)
{
    // Placed, as the user sees it once it stays there.
    const Rect placed = PromisedOuterFrame(*client);
    ASSERT_TRUE(OuterFrameStaysAt(*client, window, placed));
    const Rect moved{placed.x - 150, placed.y - 45, placed.width, placed.height};
    ASSERT_NO_FATAL_FAILURE(MoveAsTheUser(placed, moved.Origin()));
    ASSERT_TRUE(OuterFrameStaysAt(*client, window, moved)) << "moved by the user";

    ASSERT_TRUE(GoesFullScreenAndBack(*client, window));
    ASSERT_TRUE(OuterFrameStaysAt(*client, window, moved)) << "after a full screen and back";

    // A window manager that maximises the window has it back once the
    // program has taken the maximised states away again.
    client->WatchStates(window);
    client->ChangeState(window, true, MAXIMISED_VERTICALLY, MAXIMISED_HORIZONTALLY);
    const bool maximises = GetParam().maximising != Maximising::Refused;
    if (maximises)
    {
        ASSERT_TRUE(ComesToBeMaximised(*client, window));
        if (GetParam().maximising == Maximising::UndoneByTheUser)
        {
            // With the pointer on the window, which has the focus then.
            const Rect area = client->Geometry(window);
            client->MovePointer(area.x + area.width / 2, area.y + area.height / 2);
            client->PressKey("m", {"Super_L"});
        }
        ASSERT_TRUE(LeavesTheMaximisedStates(*client, window));
    }
    EXPECT_TRUE(OuterFrameStaysAt(*client, window, moved)) << "after a maximise request";
    EXPECT_EQ(WasMaximised(client->StatesGiven(window)), maximises)
        << "the window manager did otherwise with the maximise request; the window's states were "
        << Listed(client->StatesGiven(window));
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, MovedByTheUserThroughStatesTest,
    testing::ValuesIn(Installed<UserMoveCase>({
        {"OpenboxMovedAtOnce", WindowManagerKind::Openbox, UserMove::AskingTheWindowManager, Maximising::Refused},
        {"OpenboxDragged", WindowManagerKind::Openbox, UserMove::Dragging, Maximising::Refused},
        {"KWinMovedAtOnce", WindowManagerKind::KWin, UserMove::AskingTheWindowManager, Maximising::Refused},
        {"KWinDragged", WindowManagerKind::KWin, UserMove::Dragging, Maximising::Refused},
        {"CtwmMovedAtOnce", WindowManagerKind::Ctwm, UserMove::ByTheWindowsRequest, Maximising::Undone},
        {"CtwmDragged", WindowManagerKind::Ctwm, UserMove::Dragging, Maximising::Undone},
        {"JwmMovedAtOnce", WindowManagerKind::Jwm, UserMove::AskingTheWindowManager, Maximising::Refused},
        {"JwmDragged", WindowManagerKind::Jwm, UserMove::Dragging, Maximising::Refused},
        {"BlackboxMovedAtOnce", WindowManagerKind::Blackbox, UserMove::AskingTheWindowManager, Maximising::Refused},
        {"BlackboxDragged", WindowManagerKind::Blackbox, UserMove::Dragging, Maximising::Refused},
        {"AwesomeMovedAtOnce", WindowManagerKind::Awesome, UserMove::ByTheWindowsRequest, Maximising::UndoneByTheUser},
        {"AwesomeDragged", WindowManagerKind::Awesome, UserMove::Dragging, Maximising::UndoneByTheUser},
        {"LabwcMovedAtOnce", WindowManagerKind::Labwc, UserMove::ByTheWindowsRequest, Maximising::Undone},
    })),
    CaseName<UserMoveCase>);

// A window manager, and whether the user moved the window before the screen
// shrinks.
struct ShrinkingScreenCase
{
    std::string name;
    WindowManagerKind windowManager;
    bool movedByTheUser;
};

void PrintTo(const ShrinkingScreenCase& shrinkingCase, std::ostream* out)
{
    *out << shrinkingCase.name;
}

// The screen shrinks under the window, from LARGE_SCREEN to the usual size,
// as when a monitor is unplugged or its resolution lowered. The window must
// end wholly in the new work area. A window the user never moved is centred
// there, as at start. A window the user put near the large screen's far
// corner, beyond the small one, is brought wholly inside.
class ShrinkingScreenTest : public MainWindowTest, public testing::WithParamInterface<ShrinkingScreenCase>
{
protected:
    void SetUp() override
    {
        StartDesktop(GetParam().windowManager, {{}, std::nullopt, LARGE_SCREEN});
        ASSERT_NO_FATAL_FAILURE(StartProgram());
    }
};

TEST_P(ShrinkingScreenTest, LeavesTheWindowInTheNewWorkArea)
{
    // Placed, as the user sees it once it stays there.
    const Rect placed = PromisedOuterFrame(*client);
    ASSERT_TRUE(OuterFrameStaysAt(*client, window, placed));
    if (GetParam().movedByTheUser)
    {
        const Rect moved{1500, 700, placed.width, placed.height};
        MoveThroughTheWindowManager(*client, window, placed, moved.Origin());
        ASSERT_TRUE(OuterFrameStaysAt(*client, window, moved)) << "moved by the user";
    }

    const Rect smallScreen{0, 0, XServer::WIDTH, XServer::HEIGHT};
    client->ResizeScreen(smallScreen.Extent());
    Rect area{};
    ASSERT_TRUE(PollUntil([&] { return (area = CentringArea(*client)) == smallScreen; }))
        << "the work area did not follow the screen: it is " << area;
    if (GetParam().movedByTheUser)
    {
        EXPECT_TRUE(OuterFrameStaysWithin(*client, window, area));
        EXPECT_EQ(client->OuterFrame(window).Extent(), placed.Extent());
    }
    else
        EXPECT_TRUE(OuterFrameStaysAt(*client, window, PromisedOuterFrame(*client)));
}

INSTANTIATE_TEST_SUITE_P(Desktops, ShrinkingScreenTest,
                         testing::ValuesIn(std::vector<ShrinkingScreenCase>{
                             {"OpenboxNeverMoved", WindowManagerKind::Openbox, false},
                             {"OpenboxMovedByTheUser", WindowManagerKind::Openbox, true},
                             {"XfwmNeverMoved", WindowManagerKind::Xfwm, false},
                             {"XfwmMovedByTheUser", WindowManagerKind::Xfwm, true},
                             {"KWinNeverMoved", WindowManagerKind::KWin, false},
                             {"KWinMovedByTheUser", WindowManagerKind::KWin, true},
                             {"MutterNeverMoved", WindowManagerKind::Mutter, false},
                             {"MutterMovedByTheUser", WindowManagerKind::Mutter, true},
                         }),
                         CaseName<ShrinkingScreenCase>);

// What the user asks for, over and over.
enum class RoundTrip
{
    // A full screen, and its end.
    FullScreenAndBack,
    // A maximise request, which the program undoes.
    MaximiseRequest,
    // A maximise request the window manager refuses for a window of a fixed
    // size, as openbox and KWin do: nothing may come of it.
    RefusedMaximiseRequest,
};

// A window manager, the round trip the user makes under it, and how many
// times.
struct RoundTripCase
{
    std::string name;
    WindowManagerKind windowManager;
    RoundTrip trip;
    int times;
};

void PrintTo(const RoundTripCase& tripCase, std::ostream* out)
{
    *out << tripCase.name;
}

// Round trips bring the window back where it was, to the pixel, each time:
// an error of a pixel, however small, would add up over the trips a user
// makes.
class RoundTripsTest : public MainWindowTest, public testing::WithParamInterface<RoundTripCase>
{
protected:
    void SetUp() override
    {
        StartDesktop(GetParam().windowManager);
        ASSERT_NO_FATAL_FAILURE(StartProgram());
    }

    testing::AssertionResult MakesTheTrip()
    {
        switch (GetParam().trip)
        {
        case RoundTrip::FullScreenAndBack:
            return GoesFullScreenAndBack(*client, window);
        case RoundTrip::MaximiseRequest:
            client->WatchStates(window);
            client->ChangeState(window, true, MAXIMISED_VERTICALLY, MAXIMISED_HORIZONTALLY);
            if (testing::AssertionResult maximised = ComesToBeMaximisedAtAll(*client, window); !maximised)
                return maximised;
            return LeavesTheMaximisedStates(*client, window);
        case RoundTrip::RefusedMaximiseRequest:
            client->ChangeState(window, true, MAXIMISED_VERTICALLY, MAXIMISED_HORIZONTALLY);
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no such round trip";
    }
};

TEST_P(RoundTripsTest, BringTheWindowBackWhereItWasEachTime)
{
    // Placed, as the user sees it once it stays there.
    const Rect placed = PromisedOuterFrame(*client);
    ASSERT_TRUE(OuterFrameStaysAt(*client, window, placed));
    for (int trip = 1; trip <= GetParam().times; ++trip)
    {
        ASSERT_TRUE(MakesTheTrip()) << "on round trip " << trip;
        EXPECT_TRUE(OuterFrameStaysAt(*client, window, placed)) << "after round trip " << trip;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, RoundTripsTest,
    testing::ValuesIn(std::vector<RoundTripCase>{
        {"OpenboxFullScreen", WindowManagerKind::Openbox, RoundTrip::FullScreenAndBack, 5},
        {"OpenboxMaximiseRequests", WindowManagerKind::Openbox, RoundTrip::RefusedMaximiseRequest, 10},
        {"KWinFullScreen", WindowManagerKind::KWin, RoundTrip::FullScreenAndBack, 5},
        {"KWinMaximiseRequests", WindowManagerKind::KWin, RoundTrip::RefusedMaximiseRequest, 10},
        {"FluxboxFullScreen", WindowManagerKind::Fluxbox, RoundTrip::FullScreenAndBack, 5},
        {"FluxboxMaximiseRequests", WindowManagerKind::Fluxbox, RoundTrip::MaximiseRequest, 10},
        {"FvwmMaximiseRequests", WindowManagerKind::Fvwm, RoundTrip::MaximiseRequest, 10},
        {"I3FullScreen", WindowManagerKind::I3, RoundTrip::FullScreenAndBack, 5},
        {"CwmFullScreen", WindowManagerKind::Cwm, RoundTrip::FullScreenAndBack, 5},
        {"CwmMaximiseRequests", WindowManagerKind::Cwm, RoundTrip::MaximiseRequest, 10},
    }),
    CaseName<RoundTripCase>);

// A window manager, and whether the program reads its events late: stopped,
// as by SIGSTOP, while the user acts, and let go on after.
struct FullScreenSoonCase
{
    std::string name;
    WindowManagerKind windowManager;
    bool programStopped;
};

void PrintTo(const FullScreenSoonCase& soonCase, std::ostream* out)
{
    *out << soonCase.name;
}

// The user moves the window and asks for a full screen a quarter of a
// second later, as a quick hand does. The window manager may set the full
// screen before the program has read the move, and a busy program reads
// both only after both happened. The window comes back from the full screen
// where the user put it.
class FullScreenSoonAfterAMoveTest : public MainWindowTest, public testing::WithParamInterface<FullScreenSoonCase>
{
protected:
    void SetUp() override
    {
        StartDesktop(GetParam().windowManager);
        ASSERT_NO_FATAL_FAILURE(StartProgram());
    }
};

TEST_P(FullScreenSoonAfterAMoveTest, LeavesTheWindowWhereTheUserPutIt)
{
    // The pace of a quick hand between the two acts.
    constexpr std::chrono::milliseconds QUICK_HAND(250);
    const Rect placed = PromisedOuterFrame(*client);
    ASSERT_TRUE(OuterFrameStaysAt(*client, window, placed));
    const Rect moved{placed.x - 150, placed.y - 45, placed.width, placed.height};
    if (GetParam().programStopped)
        program->Signal(SIGSTOP);
    MoveThroughTheWindowManager(*client, window, placed, moved.Origin());
    std::this_thread::sleep_for(QUICK_HAND);
    client->ChangeState(window, true, FULL_SCREEN);
    ASSERT_TRUE(PollUntil([&] { return Holds(client->AtomNames(window, "_NET_WM_STATE"), FULL_SCREEN); }))
        << "the window was not made full screen";
    if (GetParam().programStopped)
        program->Signal(SIGCONT);
    // Left once the program has seen it, as a user leaves it once it shows.
    ASSERT_TRUE(client->HasCaughtUp(window)) << "the program did not answer a ping";
    client->ChangeState(window, false, FULL_SCREEN);
    ASSERT_TRUE(PollUntil([&] { return !Holds(client->AtomNames(window, "_NET_WM_STATE"), FULL_SCREEN); }))
        << "the window did not leave the full screen";
    EXPECT_TRUE(OuterFrameStaysAt(*client, window, moved)) << "after the full screen";
}

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenSoonAfterAMoveTest,
                         testing::ValuesIn(std::vector<FullScreenSoonCase>{
                             {"Openbox", WindowManagerKind::Openbox, false},
                             {"OpenboxProgramStopped", WindowManagerKind::Openbox, true},
                             {"KWin", WindowManagerKind::KWin, false},
                             {"KWinProgramStopped", WindowManagerKind::KWin, true},
                         }),
                         CaseName<FullScreenSoonCase>);

} // namespace
