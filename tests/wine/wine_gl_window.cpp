#include "wine_gl_window.h"

#include "support/x_capture.h"

#include <X11/Xlib.h>

#include <stdexcept>
#include <vector>

namespace
{

// The window may go away between two requests while the program ends.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

std::vector<Window> Children(Display* display, Window parent)
{
    Window root = 0;
    Window grandParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, parent, &root, &grandParent, &children, &count))
        found.assign(children, children + count);
    if (children)
        XFree(children);
    return found;
}

} // namespace

WineGLWindow::WineGLWindow(const std::string& display)
    : m_display(XOpenDisplay(display.c_str()))
{
    if (!m_display)
        throw std::runtime_error("cannot open display " + display);
    XSetErrorHandler(IgnoreErrors);
}

WineGLWindow::~WineGLWindow()
{
    XCloseDisplay(m_display);
}

bool WineGLWindow::Find(int width, int height)
{
    for (Window holder : Children(m_display, DefaultRootWindow(m_display)))
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, holder, &attributes) || !attributes.override_redirect
            || attributes.width != 1 || attributes.height != 1)
            continue;
        for (Window window : Children(m_display, holder))
            if (XGetWindowAttributes(m_display, window, &attributes) && attributes.width == width
                && attributes.height == height)
            {
                m_window = window;
                m_width = width;
                m_height = height;
                return true;
            }
    }
    return false;
}

Image WineGLWindow::Capture()
{
    if (!m_window)
        return Image();
    return CaptureArea(m_display, m_window, 0, 0, m_width, m_height).value_or(Image());
}
