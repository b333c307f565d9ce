#include "support/file_bytes.h"
#include "support/poll.h"
#include "support/temporary_directory.h"
#include "support/velmora.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

bool IsOneColour(const Image& image)
{
    return std::all_of(image.pixels.begin(), image.pixels.end(), [&](const Rgb& p) { return p == image.pixels[0]; });
}

// Without GLX the canvas cannot draw, but the program must not stop on a
// library assertion: it shows its empty window, says nothing and closes
// normally.
TEST(BadConditions, DisplayWithoutOpenGLShowsAnEmptyWindowThatCloses)
{
    XServer server({"-extension", "GLX"});
    XClient client(server.Display());
    ChildProcess::Options options;
    TemporaryDirectory temporary;
    options.standardError = (temporary.Path() / "errors.txt").string();
    std::unique_ptr<ChildProcess> program;
    Window window = 0;
    ASSERT_NO_FATAL_FAILURE(StartVelmoraAndWaitForWindow(server, client, program, window, {}, options));
    EXPECT_TRUE(PollUntil([&] { return IsOneColour(CaptureCanvas(client, window)); })) << "the window is not empty";
    EXPECT_TRUE(program->IsRunning());

    client.Close(window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(FileBytes(options.standardError), "");
}

} // namespace
