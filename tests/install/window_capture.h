#pragma once

#include <string>

// The pixels of one window as the X server holds them, read from the window
// itself: on a rootless X server such as XWayland the root window holds no
// picture to cut a window's area from.
std::string WindowContents(const std::string& display, unsigned long window);
