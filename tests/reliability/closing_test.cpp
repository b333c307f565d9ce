#include "map_holder.h"

#include "support/key_storm.h"
#include "support/poll.h"
#include "support/promises.h"
#include "support/velmora_test.h"

#include <gtest/gtest.h>

namespace
{

using ClosingTest = VelmoraTest;

// The close request arrives among a stream of key presses, half of them
// before it and half after, with the canvas handling spaces all the while.
TEST_F(ClosingTest, InTheMiddleOfAKeyStormEndsWithStatusZero)
{
    StartDesktop();
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    client->Activate(window);
    ASSERT_TRUE(PollUntil([&] { return client->HasKeyboardFocus(window); }));

    const std::vector<Chord> storm = KeyStorm(6, 300);
    for (size_t i = 0; i < storm.size(); ++i)
    {
        if (i == storm.size() / 2)
            client->Close(window);
        client->PressKey(storm[i].key, storm[i].modifiers);
    }
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(Errors(), "");
}

// Closed the moment its window exists, while a stand-in window manager holds
// back its mapping: the window never shows, so the window system never asks
// it to paint. The close request goes straight to the window.
TEST_F(ClosingTest, RightAfterStartBeforeTheFirstPaintEndsWithStatusZero)
{
    StartDesktop(WindowManagerKind::None);
    MapHolder mapHolder(desktop->Display());
    program = Launch();
    std::optional<Window> created;
    ASSERT_TRUE(PollUntil([&] { return (created = client->FindCreatedWindow(promised::TITLE)).has_value(); }));
    ASSERT_FALSE(client->FindWindow(promised::TITLE)) << "the window is on screen";
    client->Close(*created);
    EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(Errors(), "");
}

} // namespace
