// Records what a window manager does to the program's window: the facts
// the X server tells, the events the event source makes of them, what the
// placement answers each, and what the user did in between. The result is a
// row of the placement's table (tests/placement/recordings.cpp), written as
// it is written there.
//
//   record_placement WINDOW_MANAGER [ACT...]
//
// WINDOW_MANAGER is one the tests know (Openbox, KWin, Ctwm, Fvwm, Blackbox,
// Herbstluftwm, Jwm, Awesome, Spectrwm, Fluxbox, I3, Cwm, Mutter, Xfwm,
// Marco, Muffin, Weston, Labwc, KWinWayland, Sway); each ACT is what the
// user does once the window is placed, in order:
//   drag        drags it by its title bar, in many steps, 150 to the left and 45 up
//   move        moves it in one step by the window's own request, as
//               `xdotool windowmove` does, 200 to the left and 100 up
//   wmmove      moves it in one step through the window manager, as a
//               keyboard move or a pager does, 200 to the left and 100 up
//   corner      moves it through the window manager to +1500+700, near the
//               far corner of a large screen
//   shrink      shrinks the screen, by RandR, from a large one to the usual
//               size, as when a monitor is unplugged
//   grow        grows it back
//   minimise    minimises it
//   restore     brings it back, as a task bar does
//   maximise    asks for it maximised, as a pager does
//   unmaximise  takes the maximised state away with the window manager's
//               own key, Super+M under awesome, the pointer on the window
//   fullscreen  asks for a full screen
//   normal      asks for the full screen to end
//   stop        stops the program, as SIGSTOP does: it reads no events, and
//               the acts that follow come a quarter of a second apart
//   go          lets it go on
//
// With a screen's change among the acts, the screen starts large.
//
// The program's window is hosted in this process, on a desktop of its own,
// so that the events are the very ones its placement gets. Where the window
// does not end where the user put it, or centred where the user did not
// move it, the tool says so on its standard error and fails; under a window
// manager that has the last word, where the window does not end where it
// decides.
#include "recordings.h"

#include "support/desktop.h"
#include "support/promises.h"
#include "support/toolkit.h"

#include "app/placement/event_source.h"
#include "app/placement/window_facts_gtk.h"
#include "app/sphere_frame.h"
#include "app/window_constants.h"

#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

// The toolkit's events for a while: long enough for any window manager to
// have done with a request.
void ProcessEventsFor(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end)
    {
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

constexpr std::chrono::seconds SETTLING(2);
// Between acts while the program is stopped.
constexpr std::chrono::milliseconds USERS_PACE(250);

const std::map<std::string, std::string> ACT_NAMES = {
    {"drag", "Dragged"},         {"move", "Moved"},           {"minimise", "Minimised"}, {"restore", "Restored"},
    {"maximise", "Maximised"},   {"unmaximise", "Unmaximised"}, {"fullscreen", "FullScreen"}, {"normal", "Back"},
    {"wmmove", "MovedByTheWindowManager"}, {"stop", "Stopped"}, {"go", "GoingOn"},
    {"corner", "MovedToTheFarCorner"}, {"shrink", "ScreenShrunk"}, {"grow", "ScreenGrown"},
};

// Where the user moves the window near a large screen's far corner: beyond
// the usual screen, on either axis.
constexpr Point FAR_CORNER{1500, 700};

int Usage()
{
    std::cerr << "usage: record_placement WINDOW_MANAGER "
                 "[drag|move|wmmove|corner|shrink|grow|minimise|restore|maximise|unmaximise|fullscreen|normal|stop|go...]\n";
    return 2;
}

// Does the act to the window, and notes what it was; where the user put
// the frame, if the act puts it somewhere.
std::optional<Point> Act(const std::string& act, XClient& client, Window window, std::vector<RecordedStep>& steps)
{
    const Rect outer = client.OuterFrame(window);
    const auto note = [&](const UserAct& done) { steps.push_back(done); };
    if (act == "drag")
    {
        const Point to{outer.x - 150, outer.y - 45};
        note(UserDrags{to});
        const Point grab{outer.x + 100, client.Geometry(window).y - 8};
        client.Drag(window, grab, {grab.x - 150, grab.y - 45});
        return to;
    }
    if (act == "move")
    {
        const Point to{outer.x - 200, outer.y - 100};
        note(UserMoves{to});
        client.RequestMove(window, to);
        return to;
    }
    if (act == "wmmove")
    {
        const Point to{outer.x - 200, outer.y - 100};
        note(UserMovesThroughTheWindowManager{to});
        const Rect area = client.Geometry(window);
        client.Move(window, area.x - 200, area.y - 100);
        return to;
    }
    if (act == "corner")
    {
        note(UserMovesThroughTheWindowManager{FAR_CORNER});
        const Rect area = client.Geometry(window);
        client.Move(window, area.x + FAR_CORNER.x - outer.x, area.y + FAR_CORNER.y - outer.y);
        return FAR_CORNER;
    }
    if (act == "shrink" || act == "grow")
    {
        const Size size = act == "shrink" ? Size{XServer::WIDTH, XServer::HEIGHT} : LARGE_SCREEN;
        note(UserResizesTheScreen{size});
        client.ResizeScreen(size);
        return std::nullopt;
    }
    if (act == "stop")
        note(UserStopsTheProgram{});
    else if (act == "go")
        note(UserLetsTheProgramGoOn{});
    else if (act == "minimise")
    {
        note(UserMinimises{});
        client.Minimise(window);
    }
    else if (act == "restore")
    {
        note(UserRestores{});
        client.Activate(window);
    }
    else if (act == "maximise")
    {
        note(UserAsksMaximised{});
        client.ChangeState(window, true, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
    }
    else if (act == "unmaximise")
    {
        // The key goes to the window that has the focus, which the pointer
        // gives it.
        note(UserLeavesMaximised{});
        const Rect area = client.Geometry(window);
        client.MovePointer(area.x + area.width / 2, area.y + area.height / 2);
        client.PressKey("m", {"Super_L"});
    }
    else if (act == "fullscreen")
    {
        note(UserAsksFullScreen{});
        client.ChangeState(window, true, "_NET_WM_STATE_FULLSCREEN");
    }
    else if (act == "normal")
    {
        note(UserLeavesFullScreen{});
        client.ChangeState(window, false, "_NET_WM_STATE_FULLSCREEN");
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::optional<WindowManagerKind> kind = WindowManagerNamed(argv[1]);
    const std::vector<std::string> acts(argv + 2, argv + argc);
    if (!kind || kind == WindowManagerKind::None)
        return Usage();
    std::string name = argv[1];
    for (const std::string& act : acts)
    {
        if (ACT_NAMES.count(act) == 0)
            return Usage();
        name += ACT_NAMES.at(act);
    }
    if (acts.empty())
        name += "Placed";

    const bool screenChanges = std::any_of(acts.begin(), acts.end(),
                                           [](const std::string& act) { return act == "shrink" || act == "grow"; });
    const Desktop desktop(*kind, {{}, std::nullopt, screenChanges ? LARGE_SCREEN : Size{XServer::WIDTH, XServer::HEIGHT}});
    ChildProcess::Options environment;
    desktop.AddTo(environment);
    for (const auto& [variable, value] : environment.environment)
        setenv(variable.c_str(), value.c_str(), 1);
    const Toolkit toolkit;
    if (!toolkit.IsStarted())
    {
        std::cerr << "record_placement: the toolkit did not start on " << desktop.Display() << "\n";
        return 1;
    }

    SphereFrame* frame = new SphereFrame();
    // A second event source and placement beside the window's own, told the
    // same facts, say what the window's own made of them.
    EventSource source;
    Placement placement;
    const wxSize outerSize(WINDOW_SIZE.width, WINDOW_SIZE.height);
    std::vector<RecordedStep> steps;
    auto facts = std::make_unique<WindowFactsGtk>(*frame, outerSize, [&](const WindowFact& fact) {
        steps.push_back(fact);
        for (const PlacementEvent& event : source.Take(fact))
        {
            steps.push_back(event);
            for (const PlacementAction& action : placement.Handle(event))
                steps.push_back(action);
        }
    });
    frame->Centre(wxBOTH);
    frame->Show(true);
    ProcessEventsFor(SETTLING);

    XClient client(desktop.Display());
    const Window window = *client.FindWindow("Velmora");
    // A tiling window manager's tile: where it put the window when shown.
    const Rect tile = client.OuterFrame(window);
    const auto workArea = [&] {
        const Size screen = client.ScreenSize();
        return client.WorkArea().value_or(Rect{0, 0, screen.width, screen.height});
    };
    // Where the window belongs, judged by what the program promises.
    const Size side{promised::WINDOW_SIDE, promised::WINDOW_SIDE};
    const auto centred = [&](const Rect& area) {
        return Point{promised::CentredAt(area.x, area.width, side.width),
                     promised::CentredAt(area.y, area.height, side.height)};
    };
    Point belongs = centred(workArea());
    std::optional<Point> usersPlace;
    bool stopped = false;
    for (const std::string& act : acts)
    {
        if (const std::optional<Point> put = Act(act, client, window, steps))
            belongs = *(usersPlace = put);
        stopped = (stopped || act == "stop") && act != "go";
        if (stopped)
            std::this_thread::sleep_for(USERS_PACE);
        else
            ProcessEventsFor(SETTLING);
        if (act == "shrink" || act == "grow")
        {
            const Rect area = workArea();
            belongs = usersPlace ? Point{promised::KeptInsideAt(area.x, area.width, usersPlace->x, side.width),
                                         promised::KeptInsideAt(area.y, area.height, usersPlace->y, side.height)}
                                 : centred(area);
        }
    }

    const Rect outer = client.OuterFrame(window);
    const Size itself = client.Geometry(window).Extent();
    std::cout << PlacementRecording{name, steps, outer};
    facts.reset();
    frame->Destroy();
    wxTheApp->Yield(true);
    // Where the window manager has the last word, the window ends where it
    // decides. A tiling one keeps the window in its tile. weston's frame
    // cannot be told from its shadow: there the window itself has the
    // promised size, wherever weston puts it.
    const bool tiled = kind == WindowManagerKind::Herbstluftwm || kind == WindowManagerKind::Spectrwm;
    if (kind == WindowManagerKind::Weston ? itself != side
        : tiled                           ? outer != tile
                                          : outer != Rect{belongs.x, belongs.y, side.width, side.height})
    {
        std::cerr << "record_placement: the window ends at " << outer << ", itself " << itself << ", not at "
                  << (tiled ? tile : Rect{belongs.x, belongs.y, side.width, side.height}) << "\n";
        return 1;
    }
    return 0;
}
