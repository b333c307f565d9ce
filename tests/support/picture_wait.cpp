#include "picture_wait.h"

#include "poll.h"

#include "canvas/draw_mode.h"

#include <gtest/gtest.h>

std::optional<PictureFit> WaitForPictureOfMode(int drawMode, const std::function<Image()>& capture, Image& picture)
{
    std::optional<PictureFit> fit;
    const bool shown = PollUntil([&] {
        picture = capture();
        fit = IdentifyPicture(picture, BallVertices());
        return fit && fit->drawMode == drawMode;
    });
    if (shown)
        return fit;
    ADD_FAILURE() << "expected the " << DrawModeName(drawMode) << ", the canvas shows "
                  << (fit ? DrawModeName(fit->drawMode) : "no picture of the ball");
    return std::nullopt;
}
