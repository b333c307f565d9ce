#pragma once

#include "image.h"

#include "app/placement/geometry.h"

#include <optional>

class XConnection;

// The pixels of an area of a drawable, as the X server holds them: on the
// screen for the root window; a window's own, redirected off the screen or
// not, for a window, where a window system that composites its windows
// (XWayland) shows none on the root. Nothing when the server has none to
// give, as for a window that has gone.
std::optional<Image> CaptureArea(XConnection& connection, unsigned long drawable, const Rect& area);
