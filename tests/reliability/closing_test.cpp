#include "map_holder.h"

#include "support/file_bytes.h"
#include "support/key_storm.h"
#include "support/poll.h"
#include "support/temporary_directory.h"
#include "support/velmora.h"

#include <gtest/gtest.h>

namespace
{

class ClosingTest : public testing::Test
{
protected:
    ChildProcess::Options ErrorsToAFile() const
    {
        ChildProcess::Options options;
        options.standardError = errors;
        return options;
    }

    XServer server;
    TemporaryDirectory temporary;
    std::string errors = (temporary.Path() / "errors.txt").string();
};

// The close request arrives among a stream of key presses, half of them
// before it and half after, with the canvas handling spaces all the while.
TEST_F(ClosingTest, InTheMiddleOfAKeyStormEndsWithStatusZero)
{
    WindowManager windowManager(server);
    XClient client(server.Display());
    std::unique_ptr<ChildProcess> program;
    Window window = 0;
    ASSERT_NO_FATAL_FAILURE(StartVelmoraAndWaitForWindow(server, client, program, window, {}, ErrorsToAFile()));
    client.Activate(window);
    ASSERT_TRUE(PollUntil([&] { return client.HasKeyboardFocus(window); }));

    const std::vector<Chord> storm = KeyStorm(6, 300);
    for (size_t i = 0; i < storm.size(); ++i)
    {
        if (i == storm.size() / 2)
            client.Close(window);
        client.PressKey(storm[i].key, storm[i].modifiers);
    }
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(FileBytes(errors), "");
}

// Closed the moment its window exists, while a stand-in window manager holds
// back its mapping: the window never shows, so the window system never asks
// it to paint. The close request goes straight to the window.
TEST_F(ClosingTest, RightAfterStartBeforeTheFirstPaintEndsWithStatusZero)
{
    MapHolder mapHolder(server.Display());
    XClient client(server.Display());
    std::unique_ptr<ChildProcess> program = StartVelmora(server, {}, ErrorsToAFile());
    std::optional<Window> window;
    ASSERT_TRUE(PollUntil([&] { return (window = client.FindCreatedWindow("Velmora")).has_value(); }));
    ASSERT_FALSE(client.FindWindow("Velmora")) << "the window is on screen";
    client.Close(*window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(FileBytes(errors), "");
}

} // namespace
