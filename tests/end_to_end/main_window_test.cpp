#include "support/fixed_size_check.h"
#include "support/poll.h"
#include "support/velmora.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// The program under openbox, as a user on a desktop starts it.
class MainWindowTest : public testing::Test
{
protected:
    void Start(const ChildProcess::Options& options = {})
    {
        program = StartVelmora(server, {}, options);
        const std::optional<Window> found = WaitForMainWindow(client);
        ASSERT_TRUE(found) << "the main window did not appear";
        window = *found;
    }

    struct Outer
    {
        int x, y, width, height;
        bool operator==(const Outer& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    };

    Outer OuterGeometry()
    {
        const Rectangle client_ = client.Geometry(window);
        const FrameExtents extents = client.Extents(window).value_or(FrameExtents{0, 0, 0, 0});
        return {client_.x - static_cast<int>(extents.left), client_.y - static_cast<int>(extents.top),
                client_.width + static_cast<int>(extents.left + extents.right),
                client_.height + static_cast<int>(extents.top + extents.bottom)};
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
    WindowManager windowManager{server};
    XClient client{server.Display()};
    std::unique_ptr<ChildProcess> program;
    Window window = 0;
};

class MainWindowGeometryTest : public MainWindowTest, public testing::WithParamInterface<Pace>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Start(OptionsForPace(GetParam())));
    }
};

TEST_P(MainWindowGeometryTest, IsTitledVelmoraWithAnOuterSizeOf300x300CentredOnTheScreen)
{
    const Outer centred{(XServer::WIDTH - 300) / 2, (XServer::HEIGHT - 300) / 2, 300, 300};
    EXPECT_TRUE(PollUntil([&] { return OuterGeometry() == centred; }))
        << "outer frame at " << OuterGeometry().x << "," << OuterGeometry().y << " sized "
        << OuterGeometry().width << "x" << OuterGeometry().height;
    EXPECT_EQ(client.Title(window), "Velmora");
    const FrameExtents extents = client.Extents(window).value_or(FrameExtents{0, 0, 0, 0});
    EXPECT_GT(extents.top, 0) << "the window manager gave the window no caption";
}

TEST_P(MainWindowGeometryTest, CannotBeResizedOrMaximised)
{
    ASSERT_TRUE(PollUntil([&] { return OuterGeometry().height == 300; }));
    ExpectFixedSizeWithoutResizeOrMaximise(client, window);
}

INSTANTIATE_TEST_SUITE_P(Pace, MainWindowGeometryTest,
                         testing::Values(Pace::Full, Pace::FramesSlowerThanTheRedrawInterval),
                         [](const testing::TestParamInfo<Pace>& info) { return PaceName(info.param); });

TEST_F(MainWindowTest, AnimatesTheBallAcrossTheWholeCanvas)
{
    Start();
    ASSERT_TRUE(PollUntil([&] { return OuterGeometry().height == 300; }));
    Image first;
    ASSERT_TRUE(PollUntil([&] {
        first = CaptureCanvas(client, window);
        return std::any_of(first.pixels.begin(), first.pixels.end(), [](const Rgb& p) { return p.r + p.g + p.b > 0; });
    }));
    EXPECT_TRUE(PollUntil([&] { return CaptureCanvas(client, window).pixels != first.pixels; }))
        << "the picture does not move";
    ExpectBallReachesTheCanvasSides();
}

// On a screen scaled by GDK the canvas has twice the pixels, and the ball
// must still fill it rather than a corner of it.
TEST_F(MainWindowTest, FillsTheCanvasOnADoubleScaledScreen)
{
    ChildProcess::Options options;
    options.environment["GDK_SCALE"] = "2";
    Start(options);
    ASSERT_TRUE(PollUntil([&] { return client.Geometry(window).width >= 598; }));
    ExpectBallReachesTheCanvasSides();
}

} // namespace
