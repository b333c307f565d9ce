#include "support/animation.h"
#include "support/velmora_test.h"

#include <gtest/gtest.h>

namespace
{

using WaylandDesktop = VelmoraTest;

// A Wayland session names both displays to the program: GTK must take the X
// one, since the toolkit's OpenGL canvas speaks GLX only.
TEST_F(WaylandDesktop, WithWaylandAndXDisplaysBothSetTheWindowAppearsOnTheXDisplayAndTurns)
{
    StartDesktop(WindowManagerKind::Weston);
    ASSERT_NO_FATAL_FAILURE(StartProgram()) << "on the X display";
    EXPECT_TRUE(IsAnimating([&] { return Canvas(); })) << "the ball does not turn";
}

} // namespace
