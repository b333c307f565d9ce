/*
 * Finds a process's main window from outside and asks it to close as a window manager would. The
 * search walks the window tree from the root and accepts a window that carries the wanted process
 * id, supports the delete protocol and is visible. X errors are ignored during the walk, as
 * windows can disappear under it. A result of 0 means that no window matches yet, so a caller can
 * poll.
 */
#include "x_close.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace
{

// A window may vanish between listing it and asking about it.
int IgnoreError(Display*, XErrorEvent*)
{
    // Xlib ignores this value. Its default handler would end the process; here the failed call
    // reports through its own return value instead.
    return 0;
}

bool BelongsTo(Display* display, Window window, pid_t pid)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    // Asks for a single 32-bit item. A window without the property still yields Success but leaves
    // data null, hence the second test.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) != Success || !data)
        return false;
    // Xlib hands format 32 items back as longs, also on 64-bit systems, so the cast must not be to
    // a 32-bit type.
    const bool match = count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    XFree(data);
    return match;
}

bool TakesCloseRequest(Display* display, Window window)
{
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count))
        return false;
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || protocols[i] == deleteWindow;
    XFree(protocols);
    return found;
}

bool IsMapped(Display* display, Window window)
{
    XWindowAttributes attributes;
    // IsViewable also requires the window's ancestors to be mapped, which a mapped window in a
    // hidden frame fails.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Looks two levels down, so that a window manager's frame around the
// program's window does not hide it.
Window Search(Display* display, Window parent, pid_t pid, int depth)
{
    Window root, grandparent;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &grandparent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
    {
        const Window child = children[i];
        // A child that fails a test may still be a frame around the wanted window, so the search
        // goes on inside it. Starting at depth 1 covers the root's children and their children.
        if (BelongsTo(display, child, pid) && TakesCloseRequest(display, child) && IsMapped(display, child))
            found = child;
        else if (depth > 0)
            found = Search(display, child, pid, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

Window FindClosableWindow(Display* display, pid_t pid)
{
    // The handler applies to the whole process, so the previous one is put back. XSync first
    // brings in errors still under way, while they are ignored.
    const auto previous = XSetErrorHandler(IgnoreError);
    const Window found = Search(display, DefaultRootWindow(display), pid, 1);
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

void RequestClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // GlxWindow::DispatchEvents compares this slot with its own WM_DELETE_WINDOW atom.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it selected. The flush is needed because the request would otherwise
    // sit in Xlib's buffer.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}
