// Records what a window manager does to the program's window, as the
// placement is told it, with what the placement answers each time and what
// the user did in between: a row of the placement's table
// (tests/placement/recordings.cpp), written as it is written there.
//
//   record_placement WINDOW_MANAGER [ACT...]
//
// WINDOW_MANAGER is one the tests know (Openbox, KWin, Ctwm, Fvwm, Blackbox,
// Herbstluftwm, Jwm, Mutter, Xfwm, Marco, Muffin, Weston, Labwc, KWinWayland,
// Sway); each ACT is what the user does
// once the window is placed, in order:
//   drag        drags it by its title bar, in many steps, 150 to the left and 45 up
//   move        moves it in one step, as a keyboard move does, 200 to the
//               left and 100 up
//   minimise    minimises it
//   restore     brings it back, as a task bar does
//   maximise    asks for it maximised, as a pager does
//   fullscreen  asks for a full screen
//   normal      asks for the full screen to end
//
// The program's window is hosted in this process, on a desktop of its own,
// so that the events are the very ones its placement gets. Where the window
// does not end where the user put it, or centred where the user did not
// move it, the tool says so on its standard error and fails.
#include "recordings.h"

#include "support/desktop.h"
#include "support/promises.h"
#include "support/toolkit.h"

#include "app/placement/window_events.h"
#include "app/sphere_frame.h"
#include "app/window_constants.h"

#include <wx/app.h>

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

const std::map<std::string, std::string> ACT_NAMES = {
    {"drag", "Dragged"},         {"move", "Moved"},           {"minimise", "Minimised"}, {"restore", "Restored"},
    {"maximise", "Maximised"},   {"fullscreen", "FullScreen"}, {"normal", "Back"},
};

int Usage()
{
    std::cerr << "usage: record_placement WINDOW_MANAGER [drag|move|minimise|restore|maximise|fullscreen|normal...]\n";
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
    if (act == "minimise")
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

    const Desktop desktop(*kind);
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
    // A second placement beside the window's own, fed the same events, says
    // what the window's own answered.
    Placement placement;
    const wxSize outerSize(WINDOW_SIZE.width, WINDOW_SIZE.height);
    std::vector<RecordedStep> steps;
    auto events = std::make_unique<WindowEvents>(*frame, outerSize, [&](const PlacementEvent& event) {
        steps.push_back(event);
        for (const PlacementAction& action : placement.Handle(event))
            steps.push_back(action);
    });
    frame->Centre(wxBOTH);
    frame->Show(true);
    ProcessEventsFor(SETTLING);

    XClient client(desktop.Display());
    const Window window = *client.FindWindow("Velmora");
    const Size screen = client.ScreenSize();
    const Rect area = client.WorkArea().value_or(Rect{0, 0, screen.width, screen.height});
    // Where the window belongs, judged by what the program promises.
    const Size side{promised::WINDOW_SIDE, promised::WINDOW_SIDE};
    Point belongs = CentredIn(area, side);
    for (const std::string& act : acts)
    {
        if (const std::optional<Point> put = Act(act, client, window, steps))
            belongs = *put;
        ProcessEventsFor(SETTLING);
    }

    const Rect outer = client.OuterFrame(window);
    std::cout << PlacementRecording{name, steps, outer};
    events.reset();
    frame->Destroy();
    wxTheApp->Yield(true);
    if (outer != Rect{belongs.x, belongs.y, side.width, side.height})
    {
        std::cerr << "record_placement: the window ends at " << outer << ", not at " << belongs << "\n";
        return 1;
    }
    return 0;
}
