#pragma once

#include "support/image.h"
#include "support/x_connection.h"

#include <string>

// Where Wine draws the OpenGL of a child window, such as the program's
// canvas. On Windows the canvas is an ordinary child window of the main
// window, and OpenGL draws on the screen. Wine 8 gives such a window an X
// window of its own, inside a 1 x 1 window in the screen's corner. The
// Composite extension redirects it off screen. Wine is meant to copy each
// frame from there into the main window. Here, on Xvfb under openbox, it
// does not, and the main window stays black. The frames are whole in the
// off-screen window, so this reads them from there.
class WineGLWindow
{
public:
    explicit WineGLWindow(const std::string& display);

    // Looks for the off-screen window of the given size; whether there is one.
    bool Find(int width, int height);

    // What the window holds now.
    Image Capture();

private:
    XConnection m_connection;
    unsigned long m_window = 0;
    int m_width = 0;
    int m_height = 0;
};
