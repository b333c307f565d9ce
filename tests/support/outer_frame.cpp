#include "outer_frame.h"

#include "poll.h"
#include "promises.h"

#include <chrono>
#include <optional>
#include <ostream>

Rect OuterFrame(XClient& client, Window window)
{
    const Rect area = client.Geometry(window);
    if (const std::optional<FrameBorders> extents = client.Extents(window))
        return {area.x - extents->left, area.y - extents->top, area.width + extents->left + extents->right,
                area.height + extents->top + extents->bottom};
    return client.FrameGeometry(window);
}

Rect CentringArea(XClient& client)
{
    const Size screen = client.ScreenSize();
    return client.WorkArea().value_or(Rect{0, 0, screen.width, screen.height});
}

Rect PromisedOuterFrame(XClient& client)
{
    const Rect area = CentringArea(client);
    const int side = promised::WINDOW_SIDE;
    return {area.x + (area.width - side) / 2, area.y + (area.height - side) / 2, side, side};
}

testing::AssertionResult OuterFrameComesTo(XClient& client, Window window, const Rect& expected)
{
    Rect outer{};
    if (PollUntil([&] { return (outer = OuterFrame(client, window)) == expected; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "outer frame " << outer << ", not " << expected;
}

testing::AssertionResult OuterFrameStaysAt(XClient& client, Window window, const Rect& expected)
{
    if (testing::AssertionResult came = OuterFrameComesTo(client, window, expected); !came)
        return came;
    Rect outer{};
    if (HoldsThroughout([&] { return (outer = OuterFrame(client, window)) == expected; }, std::chrono::seconds(1)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "outer frame came to " << expected << ", then went to " << outer;
}
