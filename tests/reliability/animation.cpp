/*
 * Tells a moving picture from a still one by comparing later captures with the first lit one.
 */
#include "animation.h"

#include "support/poll.h"
#include "support/velmora.h"

#include <algorithm>

namespace
{

bool ShowsSomething(const Image& image)
{
    return std::any_of(image.pixels.begin(), image.pixels.end(), [](const Rgb& p) { return p.r + p.g + p.b > 0; });
}

} // namespace

bool IsAnimating(XClient& client, Window window)
{
    Image first;
    if (!PollUntil([&] {
            first = CaptureCanvas(client, window);
            return ShowsSomething(first);
        }))
        return false;
    // A black capture would differ from the first too, so it must not count as movement.
    return PollUntil([&] {
        const Image next = CaptureCanvas(client, window);
        return ShowsSomething(next) && next.pixels != first.pixels;
    });
}
