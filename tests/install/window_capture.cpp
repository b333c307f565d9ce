/*
 * Copies a window's pixels over a connection of its own to the named display. A window that cannot
 * be read gives an empty string, while a display that cannot be opened throws.
 */
#include "window_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace
{

// A window that goes away while it is read gives no contents, not an exit.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

std::string WindowContents(const std::string& displayName, unsigned long window)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        throw std::runtime_error("cannot open display " + displayName);
    XSetErrorHandler(IgnoreErrors);

    std::string contents;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes))
    {
        XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image)
        {
            // Whole rows are copied, any padding included, and before XDestroyImage frees the data
            // they come from.
            contents.assign(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return contents;
}
