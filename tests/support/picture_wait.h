#pragma once

#include "ball_picture.h"

#include <functional>

// Captures the canvas until it shows the draw mode, since a key takes effect
// at the next paint; the fit of the last capture, which is left in `picture`.
// Nothing, and a test failure that says what the canvas shows instead, when
// it does not come to show the mode.
std::optional<PictureFit> WaitForPictureOfMode(promised::DrawMode drawMode, const std::function<Image()>& capture,
                                               Image& picture);
