#pragma once

#include "image.h"

#include <functional>

// Whether a picture shows anything at all.
bool ShowsSomething(const Image& image);

// Whether what `capture` returns shows the ball turning: a picture with lit
// pixels, then a different one, within the polling time.
bool IsAnimating(const std::function<Image()>& capture);
