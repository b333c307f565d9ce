/*
 * Reads the list of managed windows that the window manager keeps on the root window, over a
 * connection opened and closed within the call.
 */
#include "managed_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

std::vector<Window> ManagedWindows(const std::string& display)
{
    ::Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        throw std::runtime_error("cannot open display " + display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(connection, DefaultRootWindow(connection), XInternAtom(connection, "_NET_CLIENT_LIST", False),
                           0, 1 << 16, False, XA_WINDOW, &type, &format, &count, &remaining, &data)
            == Success
        && data && format == 32)
    {
        // Xlib hands over format 32 items as an array of long, eight bytes each on 64-bit Linux,
        // so reading them as 32-bit integers would split the IDs.
        const long* ids = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            windows.push_back(static_cast<Window>(ids[i]));
    }
    if (data)
        XFree(data);
    XCloseDisplay(connection);
    return windows;
}
