/*
 * Plays a window manager over Xlib on a single connection: it claims the root window's redirected
 * requests, frames windows that ask to be mapped and answers their moves. Requests wait in the
 * connection's queue until Serve() hands them to the handlers, which share m_managed, keyed by
 * client window. Configure() moves the real windows and TellPlace() reports the place to the
 * client. ChangeState() needs a client whose map request has been served, since it looks it up
 * with at().
 */
#include "played_window_manager.h"

#include "support/x_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

// m_display comes from m_connection, so the connection must stay declared first: members are
// initialised in the order of their declaration.
PlayedWindowManager::PlayedWindowManager(const std::string& display, const FrameBorders& frame)
    : m_connection(display)
    , m_display(m_connection.Get())
    , m_frame(frame)
{
    Announce();
}

unsigned long PlayedWindowManager::Intern(const std::string& name)
{
    return XInternAtom(m_display, name.c_str(), False);
}

void PlayedWindowManager::Announce()
{
    const Window root = DefaultRootWindow(m_display);
    // The window manager's own part: every map, move and size of a window
    // on the root is asked of it, instead of done.
    XSelectInput(m_display, root, SubstructureRedirectMask | SubstructureNotifyMask);

    // One pixel outside the screen and never mapped: it exists to carry properties. It names
    // itself and the root names it too, which lets a client tell a live window manager from a
    // stale root property.
    const Window check = XCreateSimpleWindow(m_display, root, -1, -1, 1, 1, 0, 0, 0);
    XChangeProperty(m_display, check, Intern("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&check), 1);
    const std::string name = "played";
    XChangeProperty(m_display, check, Intern("_NET_WM_NAME"), Intern("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
    std::vector<Atom> supported;
    for (const char* hint : {"_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "_NET_FRAME_EXTENTS",
                             "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN",
                             "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"})
        supported.push_back(Intern(hint));
    // Xlib takes format 32 data as an array of longs, even where a long has 64 bits. Atom is one,
    // so the vector passes as it is, and the length counts items, not bytes.
    XChangeProperty(m_display, root, Intern("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported.data()), static_cast<int>(supported.size()));
    // Last, since a program takes the window manager to be there once it is.
    XChangeProperty(m_display, root, Intern("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&check), 1);
    XSync(m_display, False);
}

void PlayedWindowManager::Serve()
{
    // Waits until the server has handled what was sent, so that the events this caused are in the
    // queue before XPending() looks. The sync at the end does the same for the handlers' own
    // requests.
    XSync(m_display, False);
    while (XPending(m_display))
    {
        XEvent event;
        XNextEvent(m_display, &event);
        switch (event.type)
        {
        case MapRequest:
            OnMapRequest(event);
            break;
        case ConfigureRequest:
            OnConfigureRequest(event);
            break;
        case ClientMessage:
            OnClientMessage(event);
            break;
        case DestroyNotify:
            OnDestroy(event);
            break;
        default:
            break;
        }
    }
    XSync(m_display, False);
}

// Framed where the window asked to be, as its place is that of its frame's
// corner (GDK's windows have the north-west gravity).
void PlayedWindowManager::OnMapRequest(const XEvent& event)
{
    const Window client = event.xmaprequest.window;
    // Framing a client twice would overwrite its entry and lose the first frame's id, which
    // OnDestroy() needs.
    if (m_managed.count(client))
        return;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, client, &attributes))
        return;
    // With borders of 4 and a title of 27, a 300 by 200 window asking for (100, 50) gets a 308 by
    // 231 frame there, and its client area starts at (104, 77).
    const Rect area{attributes.x + m_frame.left, attributes.y + m_frame.top, attributes.width, attributes.height};
    const Window frame = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), attributes.x, attributes.y,
                                             static_cast<unsigned>(area.width + m_frame.left + m_frame.right),
                                             static_cast<unsigned>(area.height + m_frame.top + m_frame.bottom), 0,
                                             0, 0);
    // The client's own moves and sizes inside the frame are asked of the
    // window manager too, and its end is told.
    XSelectInput(m_display, frame, SubstructureRedirectMask | SubstructureNotifyMask);
    XReparentWindow(m_display, client, frame, m_frame.left, m_frame.top);
    m_managed[client] = {frame, area, false};
    PublishFrame(client, m_frame);
    const long normalState[2] = {NormalState, None};
    XChangeProperty(m_display, client, Intern("WM_STATE"), Intern("WM_STATE"), 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(normalState), 2);
    // The client stays unseen until its frame is mapped, so both appear together. Neither call
    // comes back as a map request, as the server does not redirect those of the redirecting client
    // itself.
    XMapWindow(m_display, client);
    XMapWindow(m_display, frame);
    // The windows already have this geometry; the call matters for the notice, which gives the
    // client its place on the root rather than in the frame.
    Place(client, area, m_frame);
}

void PlayedWindowManager::OnConfigureRequest(const XEvent& event)
{
    const XConfigureRequestEvent& request = event.xconfigurerequest;
    const auto managed = m_managed.find(request.window);
    if (managed == m_managed.end())
    {
        // Not framed yet: as asked.
        XWindowChanges changes{};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        // The mask keeps just the four fields filled in above. A border width or stacking order in
        // the request is dropped, as changes holds only zeros for them.
        XConfigureWindow(m_display, request.window, request.value_mask & (CWX | CWY | CWWidth | CWHeight), &changes);
        return;
    }
    Rect area = ClientArea(request.window);
    // A window that fills the screen keeps it, whatever it asks.
    if (managed->second.fullscreen)
    {
        TellPlace(request.window, area);
        return;
    }
    // The position asked for is the frame corner's, so x = 10 with a left border of 4 puts the
    // client area at 14. Sizes are the client's own, and fields not in the mask keep their current
    // value.
    if (request.value_mask & CWX)
        area.x = request.x + m_frame.left;
    if (request.value_mask & CWY)
        area.y = request.y + m_frame.top;
    if (request.value_mask & CWWidth)
        area.width = request.width;
    if (request.value_mask & CWHeight)
        area.height = request.height;
    Place(request.window, area, m_frame);
}

void PlayedWindowManager::OnClientMessage(const XEvent& event)
{
    if (event.xclient.message_type == Intern("_NET_REQUEST_FRAME_EXTENTS"))
        PublishFrame(event.xclient.window, m_frame);
}

void PlayedWindowManager::OnDestroy(const XEvent& event)
{
    // The root also reports the end of windows that were never framed, and of the frames
    // themselves; those are not keys here and are passed over.
    const auto managed = m_managed.find(event.xdestroywindow.window);
    if (managed == m_managed.end())
        return;
    XDestroyWindow(m_display, managed->second.frame);
    m_managed.erase(managed);
}

void PlayedWindowManager::PublishFrame(Window client, const FrameBorders& borders)
{
    const long extents[4] = {borders.left, borders.right, borders.top, borders.bottom};
    XChangeProperty(m_display, client, Intern("_NET_FRAME_EXTENTS"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(extents), 4);
}

void PlayedWindowManager::SetFullScreenState(Window client, bool fullscreen)
{
    const Atom state = Intern("_NET_WM_STATE_FULLSCREEN");
    // A count of 0 leaves the property in place but empty, which still notifies the client.
    // Replacing also drops any other state listed there.
    XChangeProperty(m_display, client, Intern("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&state), fullscreen ? 1 : 0);
}

void PlayedWindowManager::Configure(Window client, const Rect& area, const FrameBorders& borders)
{
    // The frame is placed on the root, the client within its frame. With zero borders the two
    // coincide.
    XMoveResizeWindow(m_display, m_managed.at(client).frame, area.x - borders.left, area.y - borders.top,
                      static_cast<unsigned>(area.width + borders.left + borders.right),
                      static_cast<unsigned>(area.height + borders.top + borders.bottom));
    XMoveResizeWindow(m_display, client, borders.left, borders.top, static_cast<unsigned>(area.width),
                      static_cast<unsigned>(area.height));
}

void PlayedWindowManager::TellPlace(Window client, const Rect& area)
{
    XEvent moved{};
    moved.xconfigure.type = ConfigureNotify;
    moved.xconfigure.event = client;
    moved.xconfigure.window = client;
    moved.xconfigure.x = area.x;
    moved.xconfigure.y = area.y;
    moved.xconfigure.width = area.width;
    moved.xconfigure.height = area.height;
    XSendEvent(m_display, client, False, StructureNotifyMask, &moved);
}

void PlayedWindowManager::Place(Window client, const Rect& area, const FrameBorders& borders)
{
    Configure(client, area, borders);
    TellPlace(client, area);
}

void PlayedWindowManager::ChangeState(Window client, bool fullscreen, const std::vector<StatePart>& order)
{
    Managed& managed = m_managed.at(client);
    // Saved before anything moves, as the place to return to. A second call with true would save
    // the screen's area instead, so calls must alternate.
    if (fullscreen)
        managed.normal = ClientArea(client);
    managed.fullscreen = fullscreen;
    const Screen* screen = DefaultScreenOfDisplay(m_display);
    const Rect area = fullscreen ? Rect{0, 0, screen->width, screen->height} : managed.normal;
    const FrameBorders borders = fullscreen ? FrameBorders{0, 0, 0, 0} : m_frame;
    // Held, so that the program reads nothing between the batch's parts
    // however busy the machine: it finds the batch whole, as it does
    // whenever it comes to the first part after the window manager has
    // sent the last.
    XGrabServer(m_display);
    for (StatePart part : order)
        switch (part)
        {
        case StatePart::Geometry:
            Configure(client, area, borders);
            break;
        case StatePart::State:
            SetFullScreenState(client, fullscreen);
            break;
        case StatePart::Frame:
            PublishFrame(client, borders);
            break;
        }
    // Sent inside the grab, so it belongs to the batch, and after the parts, so it reports the
    // final area whatever their order.
    TellPlace(client, area);
    XUngrabServer(m_display);
    XSync(m_display, False);
}

Rect PlayedWindowManager::ClientArea(Window client)
{
    return ClientAreaOf(m_display, client);
}
