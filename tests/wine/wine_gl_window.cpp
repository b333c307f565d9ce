/*
 * Searches two levels of the X window tree, root to holder to drawing window, and remembers the
 * match for later captures.
 */
#include "wine_gl_window.h"

#include "support/x_capture.h"

#include <X11/Xlib.h>

#include <vector>

namespace
{

std::vector<Window> Children(Display* display, Window parent)
{
    Window root = 0;
    Window grandParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    // A failed query, as for a window just destroyed, gives an empty list.
    if (XQueryTree(display, parent, &root, &grandParent, &children, &count))
        found.assign(children, children + count);
    if (children)
        XFree(children);
    return found;
}

} // namespace

WineGLWindow::WineGLWindow(const std::string& display)
    : m_connection(display)
{
}

bool WineGLWindow::Find(int width, int height)
{
    Display* display = m_connection.Get();
    for (Window holder : Children(display, DefaultRootWindow(display)))
    {
        XWindowAttributes attributes;
        // Only an unmanaged 1 x 1 window counts as a holder; one that vanished since the listing
        // is skipped.
        if (!XGetWindowAttributes(display, holder, &attributes) || !attributes.override_redirect
            || attributes.width != 1 || attributes.height != 1)
            continue;
        for (Window window : Children(display, holder))
            if (XGetWindowAttributes(display, window, &attributes) && attributes.width == width
                && attributes.height == height)
            {
                m_window = window;
                m_width = width;
                m_height = height;
                return true;
            }
    }
    // An earlier match stays in place when a later search fails.
    return false;
}

Image WineGLWindow::Capture()
{
    if (!m_window)
        return Image();
    // A failed capture gives an empty image, as before any match, so polling callers can try
    // again.
    return CaptureArea(m_connection, m_window, {0, 0, m_width, m_height}).value_or(Image());
}
