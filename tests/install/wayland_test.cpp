#include "support/animation.h"
#include "support/promises.h"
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

// weston frames an X program's window in an X window with an alpha channel.
// It draws the frame's shadow in that window, around the frame. weston 10
// publishes no frame, and weston 14 publishes one with the shadow in it. So
// the window itself is 300 x 300 there, inside weston's frame and shadow.
// The window is shown at that size. It must keep that size once the program
// has measured the frame or been told one. That happens as soon as the
// window is mapped, before the ball's first frames.
TEST_F(WaylandDesktop, UnderWestonTheWindowItselfIs300x300InsideWestonsFrame)
{
    StartDesktop(WindowManagerKind::Weston);
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(IsAnimating([&] { return Canvas(); })) << "the ball does not turn";
    const Rect area = client->Geometry(window);
    EXPECT_EQ(area.width, promised::WINDOW_SIDE);
    EXPECT_EQ(area.height, promised::WINDOW_SIDE);
    const Rect frame = client->FrameGeometry(window);
    EXPECT_TRUE(frame.width > area.width && frame.height > area.height) << "weston did not frame the window";
}

} // namespace
