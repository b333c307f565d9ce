#include "map_holder.h"

#include "support/key_storm.h"
#include "support/poll.h"
#include "support/temporary_directory.h"
#include "support/velmora.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

std::string Contents(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ClosingTest : public testing::Test
{
protected:
    std::unique_ptr<ChildProcess> Start()
    {
        ChildProcess::Options options;
        options.standardError = errors;
        return StartVelmora(server, {}, options);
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
    std::unique_ptr<ChildProcess> program = Start();
    const std::optional<Window> window = WaitForMainWindow(client);
    ASSERT_TRUE(window) << "the main window did not appear";
    client.Activate(*window);
    ASSERT_TRUE(PollUntil([&] { return client.HasKeyboardFocus(*window); }));

    const std::vector<Chord> storm = KeyStorm(6, 300);
    for (size_t i = 0; i < storm.size(); ++i)
    {
        if (i == storm.size() / 2)
            client.Close(*window);
        client.PressKey(storm[i].key, storm[i].modifiers);
    }
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(Contents(errors), "");
}

// Closed the moment its window exists, while a stand-in window manager holds
// back its mapping: the window never shows, so the window system never asks
// it to paint. The close request goes straight to the window.
TEST_F(ClosingTest, RightAfterStartBeforeTheFirstPaintEndsWithStatusZero)
{
    MapHolder mapHolder(server.Display());
    XClient client(server.Display());
    std::unique_ptr<ChildProcess> program = Start();
    std::optional<Window> window;
    ASSERT_TRUE(PollUntil([&] { return (window = client.FindCreatedWindow("Velmora")).has_value(); }));
    ASSERT_FALSE(client.FindWindow("Velmora")) << "the window is on screen";
    client.Close(*window);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(Contents(errors), "");
}

} // namespace
