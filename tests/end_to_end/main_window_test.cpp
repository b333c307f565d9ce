#include "support/fixed_size_check.h"
#include "support/poll.h"
#include "support/velmora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace
{

constexpr int PANEL_THICKNESS = 60;

// The program under a window manager, as a user on a desktop starts it.
class MainWindowTest : public testing::Test
{
protected:
    void Start(WindowManagerKind kind = WindowManagerKind::Openbox, const ChildProcess::Options& options = {})
    {
        windowManager = std::make_unique<WindowManager>(server, kind);
        ASSERT_NO_FATAL_FAILURE(StartProgram(options));
    }

    void StartProgram(const ChildProcess::Options& options = {})
    {
        ASSERT_NO_FATAL_FAILURE(StartVelmoraAndWaitForWindow(server, client, program, window, {}, options));
    }

    struct Outer
    {
        int x, y, width, height;
        bool operator==(const Outer& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    };

    // Nothing until the window manager has published the frame: KWin shows
    // the window a moment before it does.
    std::optional<Outer> OuterGeometry()
    {
        const std::optional<FrameExtents> extents = client.Extents(window);
        if (!extents)
            return std::nullopt;
        const Rectangle area = client.Geometry(window);
        return Outer{area.x - static_cast<int>(extents->left), area.y - static_cast<int>(extents->top),
                     area.width + static_cast<int>(extents->left + extents->right),
                     area.height + static_cast<int>(extents->top + extents->bottom)};
    }

    // Whether the outer frame comes to fit; where it is if it does not.
    template <typename Fits>
    testing::AssertionResult OuterFrameComesTo(Fits fits)
    {
        if (PollUntil([&] {
                const std::optional<Outer> outer = OuterGeometry();
                return outer && fits(*outer);
            }))
            return testing::AssertionSuccess();
        const std::optional<Outer> outer = OuterGeometry();
        if (!outer)
            return testing::AssertionFailure() << "the window manager published no frame";
        return testing::AssertionFailure() << "outer frame at " << outer->x << "," << outer->y << " sized "
                                           << outer->width << "x" << outer->height;
    }

    testing::AssertionResult IsCentredAt300x300()
    {
        const Outer centred{(XServer::WIDTH - 300) / 2, (XServer::HEIGHT - 300) / 2, 300, 300};
        return OuterFrameComesTo([&](const Outer& outer) { return outer == centred; });
    }

    // The ball, at any angle, reaches close to all four sides of the canvas.
    void ExpectBallReachesTheCanvasSides()
    {
        Image image;
        int left = 0, right = 0, top = 0, bottom = 0;
        const bool reached = PollUntil([&] {
            image = CaptureCanvas(client, window);
            left = image.width, right = -1, top = image.height, bottom = -1;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    if (image.IsLit(x, y))
                    {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            return left < image.width / 5 && right > image.width * 4 / 5 && top < image.height / 5
                   && bottom > image.height * 4 / 5;
        });
        EXPECT_TRUE(reached) << "lit from " << left << "," << top << " to " << right << "," << bottom << " on a "
                             << image.width << "x" << image.height << " canvas";
    }

    XServer server;
    std::unique_ptr<WindowManager> windowManager;
    XClient client{server.Display()};
    std::unique_ptr<ChildProcess> program;
    Window window = 0;
};

// Each window manager with each pace: openbox publishes a window's frame as
// soon as it is asked, before the window is mapped; KWin only once it is
// mapped, and the toolkit never takes that frame in itself.
class MainWindowGeometryTest : public MainWindowTest,
                               public testing::WithParamInterface<std::tuple<WindowManagerKind, Pace>>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            Start(std::get<WindowManagerKind>(GetParam()), OptionsForPace(std::get<Pace>(GetParam()))));
    }
};

TEST_P(MainWindowGeometryTest, IsTitledVelmoraWithAnOuterSizeOf300x300CentredOnTheScreen)
{
    ASSERT_TRUE(IsCentredAt300x300());
    EXPECT_EQ(client.Title(window), "Velmora");
    EXPECT_GT(client.Extents(window)->top, 0) << "the window manager gave the window no caption";
}

TEST_P(MainWindowGeometryTest, KeepsItsOuterSizeAndPlaceWhenMinimisedAndRestored)
{
    ASSERT_TRUE(IsCentredAt300x300());
    client.Minimise(window);
    ASSERT_TRUE(PollUntil([&] { return client.IsMinimised(window); })) << "the window was not minimised";
    client.Activate(window);
    ASSERT_TRUE(PollUntil([&] { return !client.IsMinimised(window); })) << "the window was not restored";
    EXPECT_TRUE(IsCentredAt300x300());
}

TEST_P(MainWindowGeometryTest, CannotBeResizedOrMaximised)
{
    ASSERT_TRUE(IsCentredAt300x300());
    ExpectFixedSizeWithoutResizeOrMaximise(client, window);
}

// Desktops with a panel, which keeps a strip of the screen from the work
// area, and a window manager that publishes no frames.
struct Desktop
{
    std::string name;
    WindowManagerKind windowManager;
    std::optional<ScreenEdge> panelEdge;
    Rectangle workArea;
};

void PrintTo(const Desktop& desktop, std::ostream* out)
{
    *out << desktop.name;
}

class PlacementTest : public MainWindowTest, public testing::WithParamInterface<Desktop>
{
};

// Centred means centred in the work area. Where the window manager publishes
// the frame, the outer frame is 300 x 300 there. Where it publishes none, as
// ctwm 4.0 (Debian 12's), neither the program nor the test can know the
// frame's size: the program asks for the place of a 300 x 300 window centred
// there, and the window manager puts its frame's top-left corner at that
// place, the client area 300 x 300 inside it. ctwm 4.1 (Debian 13's) puts the
// frame on the window before it maps it, without saying in advance that it
// will.
TEST_P(PlacementTest, CentresTheWindowInTheWorkArea)
{
    const Desktop& desktop = GetParam();
    // Shown before the window manager starts, the panel is among the windows
    // it takes over as it starts; one shown while it starts may slip by it.
    if (desktop.panelEdge)
        client.CreatePanel(*desktop.panelEdge, PANEL_THICKNESS);
    windowManager = std::make_unique<WindowManager>(server, desktop.windowManager);
    if (desktop.panelEdge)
    {
        ASSERT_TRUE(PollUntil([&] {
            const std::optional<Rectangle> area = client.WorkArea();
            return area && area->x == desktop.workArea.x && area->y == desktop.workArea.y
                   && area->width == desktop.workArea.width && area->height == desktop.workArea.height;
        })) << "the window manager did not take the panel's strip from the work area";
    }
    ASSERT_NO_FATAL_FAILURE(StartProgram());

    const int x = desktop.workArea.x + (desktop.workArea.width - 300) / 2;
    const int y = desktop.workArea.y + (desktop.workArea.height - 300) / 2;
    if (desktop.windowManager != WindowManagerKind::Ctwm || client.Extents(window))
    {
        EXPECT_TRUE(OuterFrameComesTo([&](const Outer& outer) { return outer == Outer{x, y, 300, 300}; }));
        return;
    }
    Rectangle frame{};
    Rectangle clientArea{};
    EXPECT_TRUE(PollUntil([&] {
        frame = client.FrameGeometry(window);
        clientArea = client.Geometry(window);
        return frame.x == x && frame.y == y && clientArea.width == 300 && clientArea.height == 300;
    })) << "frame at " << frame.x << "," << frame.y << ", client area " << clientArea.width << "x"
        << clientArea.height;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, PlacementTest,
    testing::Values(Desktop{"OpenboxWithAPanelAtTheBottom", WindowManagerKind::Openbox, ScreenEdge::Bottom,
                            {0, 0, XServer::WIDTH, XServer::HEIGHT - PANEL_THICKNESS}},
                    Desktop{"KWinWithAPanelOnTheLeft", WindowManagerKind::KWin, ScreenEdge::Left,
                            {PANEL_THICKNESS, 0, XServer::WIDTH - PANEL_THICKNESS, XServer::HEIGHT}},
                    Desktop{"Ctwm", WindowManagerKind::Ctwm, std::nullopt, {0, 0, XServer::WIDTH, XServer::HEIGHT}}),
    [](const testing::TestParamInfo<Desktop>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(WindowManagerAndPace, MainWindowGeometryTest,
                         testing::Combine(testing::Values(WindowManagerKind::Openbox, WindowManagerKind::KWin),
                                          testing::Values(Pace::Full, Pace::FramesSlowerThanTheRedrawInterval)),
                         [](const testing::TestParamInfo<std::tuple<WindowManagerKind, Pace>>& info) {
                             return Name(std::get<WindowManagerKind>(info.param)) + PaceName(std::get<Pace>(info.param));
                         });

TEST_F(MainWindowTest, AnimatesTheBallAcrossTheWholeCanvas)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(IsCentredAt300x300());
    EXPECT_TRUE(IsAnimating(client, window)) << "the picture does not move";
    ExpectBallReachesTheCanvasSides();
}

// On a screen scaled by GDK the window is 300 x 300 of the toolkit's pixels,
// 600 x 600 of the screen's, centred. The window manager's borders are in the
// screen's pixels, and each odd one leaves the outer size a pixel off. The
// ball must fill the canvas rather than a corner of it.
class DoubleScaledTest : public MainWindowTest, public testing::WithParamInterface<WindowManagerKind>
{
};

TEST_P(DoubleScaledTest, HasAnOuterSizeOf600x600CentredAndFillsTheCanvas)
{
    ChildProcess::Options options;
    options.environment["GDK_SCALE"] = "2";
    ASSERT_NO_FATAL_FAILURE(Start(GetParam(), options));
    EXPECT_TRUE(OuterFrameComesTo([](const Outer& outer) {
        return std::abs(outer.width - 600) <= 2 && std::abs(outer.height - 600) <= 2
               && std::abs(outer.x - (XServer::WIDTH - outer.width) / 2.0) <= 1
               && std::abs(outer.y - (XServer::HEIGHT - outer.height) / 2.0) <= 1;
    }));
    ExpectBallReachesTheCanvasSides();
}

INSTANTIATE_TEST_SUITE_P(WindowManager, DoubleScaledTest,
                         testing::Values(WindowManagerKind::Openbox, WindowManagerKind::KWin),
                         [](const testing::TestParamInfo<WindowManagerKind>& info) { return Name(info.param); });

} // namespace
