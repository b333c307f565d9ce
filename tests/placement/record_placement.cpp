// Records what a window manager does to the program's window, as the
// placement is told it, with what the placement answers each time: the rows
// of the placement's table test (tests/unit/placement_test.cpp), written as
// they are written there.
//
//   record_placement WINDOW_MANAGER SCENARIO
//
// WINDOW_MANAGER is one the tests know (Openbox, KWin, Ctwm, Fvwm, Blackbox,
// Herbstluftwm, Jwm, Mutter, Xfwm, Marco, Muffin, Weston, Labwc, KWinWayland,
// Sway); SCENARIO is what happens once the
// window is placed:
//   placed      nothing more
//   moved       the user drags it by its title bar, minimises and restores it,
//               and a pager asks the window manager to maximise it
//   maximised   a pager asks the window manager to maximise it
//   fullscreen  a pager asks for a full screen, and then for the window back
//
// The program's window is hosted in this process, on a desktop of its own,
// so that the events are the very ones its placement gets.
#include "support/desktop.h"
#include "support/poll.h"
#include "support/toolkit.h"

#include "app/sphere_frame.h"
#include "app/window_constants.h"
#include "app/window_events.h"

#include <wx/app.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <thread>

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

int Usage()
{
    std::cerr << "usage: record_placement WINDOW_MANAGER placed|moved|maximised|fullscreen\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Usage();
    const std::optional<WindowManagerKind> kind = WindowManagerNamed(argv[1]);
    const std::string scenario = argv[2];
    if (!kind || kind == WindowManagerKind::None
        || (scenario != "placed" && scenario != "moved" && scenario != "maximised" && scenario != "fullscreen"))
        return Usage();

    const Desktop desktop(*kind);
    ChildProcess::Options environment;
    desktop.AddTo(environment);
    for (const auto& [name, value] : environment.environment)
        setenv(name.c_str(), value.c_str(), 1);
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
    auto events = std::make_unique<WindowEvents>(*frame, outerSize, [&](const PlacementEvent& event) {
        std::cout << "        " << event << ",\n";
        for (const PlacementAction& action : placement.Handle(event))
            std::cout << "            " << action << ",\n";
    });
    frame->Centre(wxBOTH);
    frame->Show(true);
    ProcessEventsFor(SETTLING);

    XClient client(desktop.Display());
    const Window window = *client.FindWindow("Velmora");
    if (scenario == "moved")
    {
        const Rect area = client.Geometry(window);
        const Point grab{area.x + 100, area.y - 8};
        std::cout << "        // The user drags the window by its title bar.\n";
        client.Drag(window, grab, {grab.x - 150, grab.y - 45});
        ProcessEventsFor(SETTLING);
        std::cout << "        // Minimised,\n";
        client.Minimise(window);
        ProcessEventsFor(SETTLING);
        std::cout << "        // and restored.\n";
        client.Activate(window);
        ProcessEventsFor(SETTLING);
    }
    if (scenario == "moved" || scenario == "maximised")
    {
        std::cout << "        // A pager asks for the window maximised.\n";
        client.ChangeState(window, true, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
        ProcessEventsFor(SETTLING);
    }
    else if (scenario == "fullscreen")
    {
        std::cout << "        // A pager asks for a full screen,\n";
        client.ChangeState(window, true, "_NET_WM_STATE_FULLSCREEN");
        ProcessEventsFor(SETTLING);
        std::cout << "        // and for the window back.\n";
        client.ChangeState(window, false, "_NET_WM_STATE_FULLSCREEN");
        ProcessEventsFor(SETTLING);
    }

    const Rect area = client.Geometry(window);
    const Rect outer = client.FrameGeometry(window);
    std::cout << "        // Ends with the client area " << area.width << "x" << area.height << " at " << area.x << ","
              << area.y << ", in a frame " << outer.width << "x" << outer.height << " at " << outer.x << ","
              << outer.y << ".\n";
    events.reset();
    frame->Destroy();
    wxTheApp->Yield(true);
    return 0;
}
