/*
 * Polls a capture function and identifies each picture until one fits the wanted draw mode.
 */
#include "picture_wait.h"

#include "poll.h"

#include <gtest/gtest.h>

std::optional<PictureFit> WaitForPictureOfMode(promised::DrawMode drawMode, const std::function<Image()>& capture,
                                               Image& picture)
{
    std::optional<PictureFit> fit;
    const bool shown = PollUntil([&] {
        picture = capture();
        fit = IdentifyPicture(picture, BallVertices());
        return fit && fit->drawMode == drawMode;
    });
    if (shown)
        return fit;
    // This failure does not end the test, so callers must check for an empty result before using
    // the fit.
    ADD_FAILURE() << "expected the " << drawMode << ", the canvas shows " << WhatItShows(fit);
    return std::nullopt;
}
