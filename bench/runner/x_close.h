#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

// The viewable top-level window that the process `pid` put on screen and
// that takes the window manager's close request, or 0 while there is none.
Window FindClosableWindow(Display* display, pid_t pid);

// Asks the window to close, as a window manager's close button does.
void RequestClose(Display* display, Window window);
