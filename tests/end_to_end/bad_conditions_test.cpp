#include "support/poll.h"
#include "support/velmora_test.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

bool IsOneColour(const Image& image)
{
    return std::all_of(image.pixels.begin(), image.pixels.end(), [&](const Rgb& p) { return p == image.pixels[0]; });
}

using BadConditions = VelmoraTest;

// Without GLX the canvas cannot draw, but the program must not stop on a
// library assertion: it shows its empty window, says nothing and closes
// normally.
TEST_F(BadConditions, DisplayWithoutOpenGLShowsAnEmptyWindowThatCloses)
{
    StartDesktop(WindowManagerKind::None, {{"-extension", "GLX"}, std::nullopt});
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    EXPECT_TRUE(PollUntil([&] { return IsOneColour(Canvas()); })) << "the window is not empty";
    EXPECT_TRUE(program->IsRunning());

    client->Close(window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(Errors(), "");
}

} // namespace
