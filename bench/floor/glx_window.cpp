/*
 * Opens an X connection, creates and maps a window on it, and makes a double-buffered GLX context
 * current there. The constructor returns early when the display or a visual is lacking, which
 * leaves m_context null, so IsOK() tells whether there is something to draw with. DispatchEvents()
 * folds the queued events into two flags and SwapBuffers() presents a frame; both need the open
 * display. The destructor tests each handle, because construction may have stopped at an earlier
 * step.
 */
#include "glx_window.h"

#include <X11/Xatom.h>
#include <unistd.h>

namespace
{

GLXFBConfig ChooseConfig(Display* display)
{
    // The depth size is a minimum, so a config with 24 bits qualifies too.
    const int attributes[] = {GLX_X_RENDERABLE, True,
                              GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT,
                              GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              GLX_DOUBLEBUFFER, True,
                              GLX_DEPTH_SIZE, 16,
                              None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (!configs)
        return nullptr;
    // GLX sorts the list best match first. XFree releases only the array, so the chosen handle
    // stays usable after it.
    GLXFBConfig config = count > 0 ? configs[0] : nullptr;
    XFree(configs);
    return config;
}

void SetProcessId(Display* display, Window window)
{
    // Xlib reads format 32 data as an array of long, even where long has 64 bits, so a pid_t
    // passed directly would be too short.
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

} // namespace

GlxWindow::GlxWindow(const char* title, int width, int height)
    : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        return;
    GLXFBConfig config = ChooseConfig(m_display);
    XVisualInfo* visual = config ? glXGetVisualFromFBConfig(m_display, config) : nullptr;
    if (!visual)
        return;

    const Window root = RootWindow(m_display, visual->screen);
    XSetWindowAttributes attributes{};
    // A colormap must belong to the same visual as its window, and the chosen visual may differ
    // from the root's.
    attributes.colormap = XCreateColormap(m_display, root, visual->visual, AllocNone);
    attributes.event_mask = ExposureMask;
    m_window = XCreateWindow(m_display, root, 0, 0, width, height, 0, visual->depth, InputOutput,
                             visual->visual, CWColormap | CWEventMask, &attributes);
    XFree(visual);

    XStoreName(m_display, m_window, title);
    SetProcessId(m_display, m_window);
    m_deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(m_display, m_window, &m_deleteWindow, 1);
    XMapWindow(m_display, m_window);

    m_context = glXCreateNewContext(m_display, config, GLX_RGBA_TYPE, nullptr, True);
    if (m_context)
        glXMakeCurrent(m_display, m_window, m_context);
}

GlxWindow::~GlxWindow()
{
    if (!m_display)
        return;
    if (m_context)
    {
        // GLX puts off destroying a context that is still current, so it is released first.
        glXMakeCurrent(m_display, None, nullptr);
        glXDestroyContext(m_display, m_context);
    }
    if (m_window)
        XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
}

int GlxWindow::ConnectionFd() const
{
    return ConnectionNumber(m_display);
}

WindowEvents GlxWindow::DispatchEvents()
{
    WindowEvents events;
    // Testing XPending first keeps XNextEvent from blocking on an empty queue; it also flushes
    // buffered requests.
    while (XPending(m_display) > 0)
    {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == Expose)
            events.exposed = true;
        else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == m_deleteWindow)
            events.closeRequested = true;
    }
    return events;
}

void GlxWindow::SwapBuffers()
{
    glXSwapBuffers(m_display, m_window);
}
