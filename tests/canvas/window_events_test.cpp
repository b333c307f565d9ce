// The window system's events as the real event source tells them to the
// placement. The program's own window is hosted in this process, and the
// test plays the window manager. So the test decides exactly what reaches
// the window, and in what order.
#include "played_window_manager.h"

#include "support/canvas_host.h"
#include "support/promises.h"
#include "support/poll.h"
#include "support/toolkit.h"
#include "support/x_server.h"

#include "app/sphere_frame.h"
#include "app/placement/window_events.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The frame the played window manager puts around windows, as jwm's: a
// border of 4 pixels and a title bar 27 high.
constexpr FrameBorders FRAME{4, 4, 27, 4};

PlayedWindowManager* windowManager = nullptr;

// One X server and its window manager for the whole executable, the window
// manager announced before the toolkit starts, since GDK looks for one once.
class PlayedDesktop : public testing::Environment
{
public:
    void SetUp() override
    {
        m_server = std::make_unique<XServer>();
        m_windowManager = std::make_unique<PlayedWindowManager>(m_server->Display(), FRAME);
        windowManager = m_windowManager.get();
        setenv("DISPLAY", m_server->Display().c_str(), 1);
        m_toolkit = std::make_unique<Toolkit>();
        ASSERT_TRUE(m_toolkit->IsStarted()) << "the toolkit did not start on " << m_server->Display();
    }

    void TearDown() override
    {
        m_toolkit.reset();
        windowManager = nullptr;
        m_windowManager.reset();
        m_server.reset();
    }

private:
    std::unique_ptr<XServer> m_server;
    std::unique_ptr<PlayedWindowManager> m_windowManager;
    std::unique_ptr<Toolkit> m_toolkit;
};

testing::Environment* const playedDesktop = testing::AddGlobalTestEnvironment(new PlayedDesktop);

// Events the same as the placement's tables write them.
bool Same(const PlacementEvent& a, const PlacementEvent& b)
{
    std::ostringstream first;
    std::ostringstream second;
    first << a;
    second << b;
    return first.str() == second.str();
}

// The order in which a window manager changes a window's parts when it makes
// the window fill the screen, and when it gives the window back. The orders
// were recorded with xev on Debian 12. Both window managers publish the full
// screen's frame as none, and send each batch at once.
struct Order
{
    std::string name;
    std::vector<StatePart> parts;
};

void PrintTo(const Order& order, std::ostream* out)
{
    *out << order.name;
}

// The program's window on the played desktop, placed, with every event its
// placement is told recorded by a second event source beside its own.
class WindowEventsTest : public testing::TestWithParam<Order>
{
protected:
    void SetUp() override
    {
        frame->Show();
        ASSERT_TRUE(ServeUntil([&] { return gtk_widget_get_window(frame->GetHandle()) != nullptr; }));
        client = GDK_WINDOW_XID(gtk_widget_get_window(frame->GetHandle()));
        ASSERT_TRUE(ServeUntil(
            [&] { return windowManager->ClientArea(client) == PLACED && Told(Configured{PLACED}, 0); }))
            << "the window was not placed";
    }

    void TearDown() override
    {
        events.reset();
        frame->Destroy();
        ServeUntil([] { return true; });
    }

    // Runs the toolkit and the window manager until the condition holds.
    static bool ServeUntil(const std::function<bool()>& condition)
    {
        return ProcessEventsUntil([&] {
            windowManager->Serve();
            return condition();
        });
    }

    // Where the placement was first told the event, from the given place in
    // what it was told on; the end if nowhere.
    std::size_t IndexOf(const PlacementEvent& event, std::size_t since) const
    {
        const auto from = told.begin() + static_cast<std::ptrdiff_t>(std::min(since, told.size()));
        return static_cast<std::size_t>(
            std::find_if(from, told.end(), [&](const PlacementEvent& e) { return Same(e, event); }) - told.begin());
    }

    bool Told(const PlacementEvent& event, std::size_t since) const { return IndexOf(event, since) < told.size(); }

    // Whether events of each kind were told, from the given place on, in
    // this order.
    bool TellsInOrder(const std::vector<std::function<bool(const PlacementEvent&)>>& kinds,
                      std::size_t since) const
    {
        auto at = told.begin() + static_cast<std::ptrdiff_t>(std::min(since, told.size()));
        for (const auto& kind : kinds)
        {
            at = std::find_if(at, told.end(), kind);
            if (at == told.end())
                return false;
            ++at;
        }
        return true;
    }

    // The events of a change of state, in the order of its parts: the state
    // and the client area's size. A full screen's frame is the state's, and
    // the placement is not told of it: the window's own frame is the same
    // after the full screen as before.
    static std::vector<std::function<bool(const PlacementEvent&)>> InOrder(const std::vector<StatePart>& parts,
                                                                           bool fullScreen, Size size)
    {
        std::vector<std::function<bool(const PlacementEvent&)>> kinds;
        for (StatePart part : parts)
            switch (part)
            {
            case StatePart::State:
                kinds.push_back([=](const PlacementEvent& e) { return Same(e, StateChanged{false, fullScreen}); });
                break;
            case StatePart::Frame:
                break;
            case StatePart::Geometry:
                kinds.push_back([=](const PlacementEvent& e) {
                    const auto* configured = std::get_if<Configured>(&e);
                    return configured && configured->client.Extent() == size;
                });
                break;
            }
        return kinds;
    }

    // Hands the window the window system's events that have come, and
    // nothing else. The toolkit lays the window out again only once events
    // stop coming. So on a busy machine, the window manager's next batch may
    // come before the toolkit has laid the window out.
    static void DeliverEventsAlone()
    {
        while (GdkEvent* event = gdk_event_get())
        {
            gtk_main_do_event(event);
            gdk_event_free(event);
        }
    }

    // The promised frame centred on the screen, which has no work area of
    // its own, and the client area that the frame leaves in it.
    static constexpr int SIDE = promised::WINDOW_SIDE;
    static constexpr Rect PLACED{promised::CentredAt(0, XServer::WIDTH, SIDE) + FRAME.left,
                                 promised::CentredAt(0, XServer::HEIGHT, SIDE) + FRAME.top,
                                 SIDE - FRAME.left - FRAME.right, SIDE - FRAME.top - FRAME.bottom};
    static constexpr Rect SCREEN{0, 0, XServer::WIDTH, XServer::HEIGHT};

    SphereFrame* frame = new SphereFrame();
    std::vector<PlacementEvent> told;
    std::unique_ptr<WindowEvents> events = std::make_unique<WindowEvents>(
        *frame, wxSize(SIDE, SIDE), [this](const PlacementEvent& event) { told.push_back(event); });
    Window client = 0;
};

// The events told since the given one, a line each.
std::string Listed(const std::vector<PlacementEvent>& events, std::size_t since)
{
    std::ostringstream text;
    for (std::size_t i = since; i < events.size(); ++i)
        text << "\n  " << events[i];
    return text.str();
}

// The placement is told what the window manager did, in the order it did it,
// whatever that order. GDK reads a state late: only once it comes to the
// property's change in its queue. That must not reorder what the placement
// is told. Then the window is back at its place and size.
TEST_P(WindowEventsTest, TellsWhatTheWindowManagerDidInTheOrderItDidIt)
{
    const auto filled = InOrder(GetParam().parts, true, SCREEN.Extent());
    const std::size_t filling = told.size();
    windowManager->ChangeState(client, true, GetParam().parts);
    ASSERT_TRUE(ServeUntil([&] { return TellsInOrder(filled, filling); })) << "told:" << Listed(told, filling);

    const auto back = InOrder(GetParam().parts, false, PLACED.Extent());
    const std::size_t leaving = told.size();
    windowManager->ChangeState(client, false, GetParam().parts);
    ASSERT_TRUE(ServeUntil([&] { return TellsInOrder(back, leaving); })) << "told:" << Listed(told, leaving);
    const auto isFramed = [](const PlacementEvent& e) { return std::holds_alternative<Framed>(e); };
    EXPECT_TRUE(std::none_of(told.begin() + static_cast<std::ptrdiff_t>(filling), told.end(), isFramed))
        << "told:" << Listed(told, filling);
    Rect area{};
    EXPECT_TRUE(ServeUntil([&] { return (area = windowManager->ClientArea(client)) == PLACED; }))
        << "the client area ends " << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}

// A full screen left before the toolkit has laid the window out in it, as
// when the user toggles it twice on a busy machine. GTK holds a window with
// no resize border to the size the toolkit asks for. That size must at once
// be the client area's own again. It must not be a client area worked out
// from the full screen's frame, which the toolkit takes for none wide. Then
// the window gets its size and place back.
TEST_P(WindowEventsTest, AFullScreenLeftAtOnceGivesTheWindowItsSizeBack)
{
    const std::size_t filling = told.size();
    windowManager->ChangeState(client, true, GetParam().parts);
    ASSERT_TRUE(PollUntil([&] {
        DeliverEventsAlone();
        return Told(Configured{SCREEN}, filling) && Told(StateChanged{false, true}, filling);
    })) << "told:" << Listed(told, filling);

    const std::size_t leaving = told.size();
    windowManager->ChangeState(client, false, GetParam().parts);
    ASSERT_TRUE(PollUntil([&] {
        DeliverEventsAlone();
        return Told(StateChanged{false, false}, leaving);
    })) << "told:" << Listed(told, leaving);
    GtkRequisition minimum{};
    GtkRequisition natural{};
    gtk_widget_get_preferred_size(frame->GetHandle(), &minimum, &natural);
    EXPECT_EQ(natural.width, PLACED.width);
    EXPECT_EQ(natural.height, PLACED.height);
    Rect area{};
    EXPECT_TRUE(ServeUntil([&] { return (area = windowManager->ClientArea(client)) == PLACED; }))
        << "the client area ends " << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}

INSTANTIATE_TEST_SUITE_P(
    FullScreen, WindowEventsTest,
    testing::Values(
        // jwm 2.4: the window's place and size, then its state, then its frame.
        Order{"Jwm", {StatePart::Geometry, StatePart::State, StatePart::Frame}},
        // KWin 5.27: the state, the frame, and only then the place and size.
        Order{"KWin", {StatePart::State, StatePart::Frame, StatePart::Geometry}}),
    [](const testing::TestParamInfo<Order>& info) { return info.param.name; });

} // namespace
