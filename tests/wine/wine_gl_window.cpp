#include "wine_gl_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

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
    Image image;
    XImage* captured = m_window ? XGetImage(m_display, m_window, 0, 0, static_cast<unsigned>(m_width),
                                            static_cast<unsigned>(m_height), AllPlanes, ZPixmap)
                                : nullptr;
    if (!captured)
        return image;
    image.width = m_width;
    image.height = m_height;
    image.pixels.reserve(static_cast<size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const unsigned long pixel = XGetPixel(captured, x, y);
            image.pixels.push_back(Rgb{static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                                       static_cast<int>(pixel & 0xff)});
        }
    XDestroyImage(captured);
    return image;
}
