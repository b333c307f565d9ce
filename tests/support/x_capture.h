#pragma once

#include "image.h"

#include "app/placement/geometry.h"

#include <optional>

class XConnection;

// The pixels of an area of a drawable, as the X server holds them. For the
// root window they are the screen's. For a window they are the window's
// own, whether it is redirected off the screen or not. A window system that
// composites its windows (XWayland) shows none of them on the root. Nothing
// when the server has none to give, as for a window that has gone.
std::optional<Image> CaptureArea(XConnection& connection, unsigned long drawable, const Rect& area);
