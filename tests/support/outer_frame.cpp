/*
 * Works out where the main window's frame should be and checks that a frame gets there and stays.
 * The checks poll first, because a window may still be on its way to its place, and then watch for
 * a second. Each look stores the frame it saw, so a failure message can name it.
 */
#include "outer_frame.h"

#include "poll.h"
#include "promises.h"

#include <chrono>
#include <ostream>

Rect CentringArea(XClient& client)
{
    const Size screen = client.ScreenSize();
    return client.WorkArea().value_or(Rect{0, 0, screen.width, screen.height});
}

Rect PromisedOuterFrame(XClient& client)
{
    const Rect area = CentringArea(client);
    const int side = promised::WINDOW_SIDE;
    // A work area starting at y 60 and 665 high puts a 300 pixel side at 60 + 365 / 2 = 242, the
    // odd pixel going below.
    return {promised::CentredAt(area.x, area.width, side), promised::CentredAt(area.y, area.height, side), side, side};
}

testing::AssertionResult OuterFrameComesTo(XClient& client, Window window, const Rect& expected)
{
    Rect outer{};
    if (PollUntil([&] { return (outer = client.OuterFrame(window)) == expected; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "outer frame " << outer << ", not " << expected;
}

testing::AssertionResult OuterFrameStaysAt(XClient& client, Window window, const Rect& expected)
{
    // A frame that never arrives is reported with that check's own message; the watch starts only
    // after it has arrived.
    if (testing::AssertionResult came = OuterFrameComesTo(client, window, expected); !came)
        return came;
    Rect outer{};
    // The watch ends at the first look that fails, so outer then holds the place the frame went
    // to.
    if (HoldsThroughout([&] { return (outer = client.OuterFrame(window)) == expected; }, std::chrono::seconds(1)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "outer frame came to " << expected << ", then went to " << outer;
}

namespace
{

// Shared edges count as within: in an area from 0 to 1280, a width of 300 fits at x 980 but not at
// 981.
bool LiesWithin(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
           && inner.y + inner.height <= outer.y + outer.height;
}

} // namespace

testing::AssertionResult OuterFrameStaysWithin(XClient& client, Window window, const Rect& area)
{
    Rect outer{};
    if (!PollUntil([&] { return LiesWithin(outer = client.OuterFrame(window), area); }))
        return testing::AssertionFailure() << "outer frame " << outer << ", not within " << area;
    if (HoldsThroughout([&] { return LiesWithin(outer = client.OuterFrame(window), area); }, std::chrono::seconds(1)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "outer frame came within " << area << ", then went to " << outer;
}
