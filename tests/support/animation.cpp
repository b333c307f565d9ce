/*
 * Tells a turning picture from a still or black one by polling: the first lit capture is kept, and
 * later ones are compared with it.
 */
#include "animation.h"

#include "poll.h"

#include <algorithm>

bool ShowsSomething(const Image& image)
{
    return std::any_of(image.pixels.begin(), image.pixels.end(), [](const Rgb& p) { return p.r + p.g + p.b > 0; });
}

bool IsAnimating(const std::function<Image()>& capture)
{
    Image first;
    if (!PollUntil([&] {
            first = capture();
            return ShowsSomething(first);
        }))
        return false;
    // A black capture differs from the first too, but is no movement.
    return PollUntil([&] {
        const Image next = capture();
        return ShowsSomething(next) && next.pixels != first.pixels;
    });
}
