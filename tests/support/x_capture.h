#pragma once

#include "image.h"

#include <optional>

struct _XDisplay;

// The pixels of an area of a window, as the X server holds them: on screen
// for the root window, in its own storage for a window redirected off
// screen. Nothing when the server has none to give, as for a window that
// has gone.
std::optional<Image> CaptureArea(_XDisplay* display, unsigned long window, int x, int y, int width, int height);
