/*
 * Finds the program's window and judges from repeated captures whether its picture changes. The
 * checks build on each other: a window has to be found before its canvas can be captured, and a
 * lit picture seen before a change can count.
 */
#include "main_window.h"

#include "poll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace
{

bool ShowsSomething(const Image& image)
{
    return std::any_of(image.pixels.begin(), image.pixels.end(), [](const Rgb& p) { return p.r + p.g + p.b > 0; });
}

} // namespace

void WaitForMainWindow(XClient& client, Window& window, std::chrono::milliseconds timeout)
{
    std::optional<Window> found;
    ASSERT_TRUE(PollUntil([&] { return (found = client.FindWindow("Velmora")).has_value(); }, timeout))
        << "the main window did not appear";
    window = *found;
}

Image CaptureCanvas(XClient& client, Window window)
{
    return client.Capture(client.Geometry(window));
}

bool IsAnimating(XClient& client, Window window)
{
    Image first;
    if (!PollUntil([&] {
            first = CaptureCanvas(client, window);
            return ShowsSomething(first);
        }))
        return false;
    return PollUntil([&] {
        const Image next = CaptureCanvas(client, window);
        // A blank capture also differs from the first picture, so it must not be taken for
        // movement.
        return ShowsSomething(next) && next.pixels != first.pixels;
    });
}
