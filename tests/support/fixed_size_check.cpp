/*
 * Compares the window's size hints with its actual geometry, then looks at the actions listed for
 * it. It does no polling of its own, so the window should have settled before the call.
 */
#include "fixed_size_check.h"

#include <gmock/gmock.h>

using testing::AnyOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

void ExpectFixedSizeWithoutResizeOrMaximise(XClient& client, Window window)
{
    const SizeLimits hints = client.SizeHints(window);
    const Rect area = client.Geometry(window);
    EXPECT_TRUE(hints.hasMinimum);
    EXPECT_TRUE(hints.hasMaximum);
    EXPECT_EQ(hints.minWidth, area.width);
    EXPECT_EQ(hints.maxWidth, area.width);
    EXPECT_EQ(hints.minHeight, area.height);
    EXPECT_EQ(hints.maxHeight, area.height);

    const std::vector<std::string> actions = client.AtomNames(window, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_THAT(actions, IsSupersetOf({"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE"}));
    // Any one of the three is enough to fail, so maximising in a single direction counts too.
    EXPECT_THAT(actions, Not(Contains(AnyOf("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                            "_NET_WM_ACTION_MAXIMIZE_VERT"))));
}
