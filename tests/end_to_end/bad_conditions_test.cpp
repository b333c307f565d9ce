#include "support/poll.h"
#include "support/velmora.h"

#include <gtest/gtest.h>

namespace
{

// Without GLX the canvas cannot draw, but the program must not stop on a
// library assertion: it shows its empty window and closes normally.
TEST(BadConditions, DisplayWithoutOpenGLShowsAnEmptyWindowThatCloses)
{
    XServer server({"-extension", "GLX"});
    XClient client(server.Display());
    auto program = StartVelmora(server);
    const std::optional<Window> window = WaitForMainWindow(client);
    ASSERT_TRUE(window) << "the main window did not appear";
    EXPECT_TRUE(program->IsRunning());

    client.Close(*window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
}

} // namespace
