/*
 * Lets a test look at an X display and act on it as a user, a pager or another program would.
 * Questions answered by a property go through Read, then Cardinals or Strings, which give an empty
 * list when the property is missing or of another format. Windows are found by walking the
 * server's tree. Requests to the window manager are client messages to the root window, while keys
 * and pointer go through libxdo and XTest. Sending a request says nothing of its outcome, so a
 * caller has to look for the effect afterwards, as Drag does by polling.
 */
#include "x_client.h"

#include "poll.h"
#include "x_capture.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

extern "C" {
#include <xdo.h>
}

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

namespace
{

struct XFreeDeleter
{
    void operator()(void* data) const
    {
        if (data)
            XFree(data);
    }
};

// What one read brought back. The format is the size of an item in bits, and 0 when the window
// lacks the property or the read failed; the count is in items, not bytes.
struct Property
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    std::unique_ptr<unsigned char, XFreeDeleter> data;
};

Property Read(Display* display, Window window, Atom name)
{
    Property property;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is in units of 32 bits, so one read takes at most 4 MiB. Any type is accepted,
    // which leaves it to the callers to check the format before they use the data.
    if (XGetWindowProperty(display, window, name, 0, 1 << 20, False, AnyPropertyType, &property.type,
                           &property.format, &property.count, &remaining, &data)
        != Success)
        return {};
    property.data.reset(data);
    return property;
}

} // namespace

XClient::XClient(const std::string& display)
    : m_displayName(display)
    , m_connection(display)
    , m_display(m_connection.Get())
{
    // libxdo shares this client's connection, so its requests and the ones made here reach the
    // server in the order they are made.
    m_xdo = xdo_new_with_opened_display(m_display, display.c_str(), False);
    if (!m_xdo)
        throw std::runtime_error("libxdo cannot use display " + display);
}

XClient::~XClient()
{
    // libxdo leaves the display it was given open.
    xdo_free(m_xdo);
}

// Atoms are numbers the server gives out. With False a name not used before gets one too, and
// reading a property of that name then simply finds nothing.
unsigned long XClient::Intern(const std::string& name)
{
    return XInternAtom(m_display, name.c_str(), False);
}

// A window manager that follows EWMH sets this property on the root window. Its presence alone
// counts here; the window it names is not looked up.
bool XClient::HasWindowManager()
{
    return !Cardinals(DefaultRootWindow(m_display), "_NET_SUPPORTING_WM_CHECK").empty();
}

std::vector<Window> XClient::ManagedWindows()
{
    const std::vector<long> ids = Cardinals(DefaultRootWindow(m_display), "_NET_CLIENT_LIST");
    return std::vector<Window>(ids.begin(), ids.end());
}

// libxdo's window search reads each window's name without checking that the
// window still exists. For a window that has just gone, it takes the garbage
// it gets for a name. Windows come and go all the time while a program
// starts. So this walks the tree itself, and skips every vanished window.
std::optional<Window> XClient::Find(Window parent, const std::function<bool(Window)>& matches, bool viewableOnly)
{
    Window root = 0;
    Window grandParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A parent that cannot be queried counts as having no children, which lets the search go on
    // with its siblings.
    if (!XQueryTree(m_display, parent, &root, &grandParent, &children, &count))
        return std::nullopt;
    const std::unique_ptr<Window, XFreeDeleter> owned(children);
    // The walk goes depth first, and siblings come from the bottom of the stack to the top, so of
    // several matches the lowest is found first. A window that does not match is still searched,
    // since a frame without a title may hold the one wanted.
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;
        // A frame may carry the title of the window it frames, as those that
        // mutter 48's frames helper draws do: the window itself is the
        // innermost that matches.
        if (XGetWindowAttributes(m_display, children[i], &attributes)
            && (attributes.map_state == IsViewable || !viewableOnly) && matches(children[i]))
            return Find(children[i], matches, viewableOnly).value_or(children[i]);
        if (const std::optional<Window> found = Find(children[i], matches, viewableOnly))
            return found;
    }
    return std::nullopt;
}

// The whole title has to be equal. IsViewable asks that the window and all its ancestors are
// mapped, so a window inside an unmapped frame is passed over.
std::optional<Window> XClient::FindWindow(const std::string& title)
{
    return Find(DefaultRootWindow(m_display), [&](Window window) { return Title(window) == title; }, true);
}

// Unlike FindWindow, this also accepts a window that exists but is not mapped, such as one its
// program has yet to show.
std::optional<Window> XClient::FindCreatedWindow(const std::string& title)
{
    return Find(DefaultRootWindow(m_display), [&](Window window) { return Title(window) == title; }, false);
}

// Whole lists are compared, so a window without the property, whose list is empty, cannot match.
// The process id is the one the window states for itself.
std::optional<Window> XClient::FindWindowOf(pid_t pid)
{
    const std::vector<long> owner{pid};
    return Find(DefaultRootWindow(m_display), [&](Window window) { return Cardinals(window, "_NET_WM_PID") == owner; },
                true);
}

// WM_NAME is asked only when _NET_WM_NAME is missing or not made of bytes. The length comes from
// the item count, as the property need not end in a NUL.
std::string XClient::Title(Window window)
{
    const Property property = Read(m_display, window, Intern("_NET_WM_NAME"));
    if (property.data && property.format == 8)
        return std::string(reinterpret_cast<const char*>(property.data.get()), property.count);
    const std::vector<std::string> names = Strings(window, "WM_NAME");
    return names.empty() ? std::string() : names.front();
}

// Serves for atoms and window ids as well as for cardinals, since only the format is checked. Xlib
// stores each 32-bit item in a long, eight bytes wide on 64-bit Linux, so the data has to be read
// as longs and not as 32-bit integers.
std::vector<long> XClient::Cardinals(Window window, const std::string& name)
{
    const Property property = Read(m_display, window, Intern(name));
    if (!property.data || property.format != 32)
        return {};
    const long* values = reinterpret_cast<const long*>(property.data.get());
    return std::vector<long>(values, values + property.count);
}

std::vector<std::string> XClient::AtomNames(Window window, const std::string& name)
{
    const std::vector<long> atoms = Cardinals(window, name);
    return AtomNames(std::vector<unsigned long>(atoms.begin(), atoms.end()));
}

std::vector<std::string> XClient::AtomNames(const std::vector<unsigned long>& atoms)
{
    std::vector<std::string> names;
    for (unsigned long atom : atoms)
    {
        char* atomName = XGetAtomName(m_display, atom);
        // An atom that gets no name is left out, so the result can be shorter than the input and
        // positions in the two need not agree.
        if (atomName)
        {
            names.emplace_back(atomName);
            XFree(atomName);
        }
    }
    return names;
}

std::vector<std::string> XClient::Strings(Window window, const std::string& name)
{
    const Property property = Read(m_display, window, Intern(name));
    std::vector<std::string> strings;
    if (!property.data || property.format != 8)
        return strings;
    const char* text = reinterpret_cast<const char*>(property.data.get());
    std::string current;
    for (unsigned long i = 0; i < property.count; ++i)
    {
        if (text[i] == '\0')
        {
            strings.push_back(current);
            current.clear();
        }
        else
            current += text[i];
    }
    // The last string counts even without its closing NUL: the bytes a, NUL, b give the same two
    // strings as a, NUL, b, NUL. An empty string between two NULs is kept.
    if (!current.empty())
        strings.push_back(current);
    return strings;
}

// The property's order is left, right, top, bottom. Anything but exactly four values gives
// nothing, as for a window whose manager has not set it.
std::optional<FrameBorders> XClient::Extents(Window window)
{
    const std::vector<long> values = Cardinals(window, "_NET_FRAME_EXTENTS");
    if (values.size() != 4)
        return std::nullopt;
    return FrameBorders{static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                        static_cast<int>(values[3])};
}

// A size means something only where its flag is true. The hints start zeroed, so a window that
// supplies none reports neither a minimum nor a maximum.
SizeLimits XClient::SizeHints(Window window)
{
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(m_display, window, &hints, &supplied);
    return {(hints.flags & PMinSize) != 0, (hints.flags & PMaxSize) != 0, hints.min_width, hints.min_height,
            hints.max_width, hints.max_height};
}

// A window's own x and y are relative to its parent, which is the frame once a window manager has
// put it in one. So its corner is translated to the root: a client at 4, 24 in a borderless frame
// at 100, 50 is at 104, 74.
Rect ClientAreaOf(Display* display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

Rect XClient::Geometry(Window window)
{
    return ClientAreaOf(m_display, window);
}

// Climbs to the ancestor just below the root. That is the frame where the window manager puts
// windows in frames, and the window itself where it does not.
Rect XClient::FrameGeometry(Window window)
{
    Window outer = window;
    for (;;)
    {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, outer, &root, &parent, &children, &count))
            break;
        XFree(children);
        if (parent == root || parent == 0)
            break;
        outer = parent;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, outer, &attributes);
    // X counts a window's position from the outside of its border but its size without it, so the
    // border is added on both sides: 300 wide with a border of 2 takes up 304.
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

// Extents from the window manager come first, as they also hold where the frame is not an ancestor
// of the window. Only without them is the tree climbed.
Rect XClient::OuterFrame(Window window)
{
    if (const std::optional<FrameBorders> extents = Extents(window))
        return FrameAround(Geometry(window), *extents);
    return FrameGeometry(window);
}

std::optional<Rect> XClient::WorkArea()
{
    // One rectangle a desktop; the first desktop's is the one shown.
    const std::vector<long> values = Cardinals(DefaultRootWindow(m_display), "_NET_WORKAREA");
    if (values.size() < 4)
        return std::nullopt;
    return Rect{static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                     static_cast<int>(values[3])};
}

// Xlib keeps the screen's size as it was when the connection opened: the
// root window has it as it is now.
Size XClient::ScreenSize()
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    XGetGeometry(m_display, DefaultRootWindow(m_display), &root, &x, &y, &width, &height, &border, &depth);
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Works on the first output and the first CRTC alone. It finds or makes a mode of the size, lists
// it at the output, changes screen and CRTC in the order that fits, and reads the size back,
// throwing if it is not the one asked for.
void XClient::ResizeScreen(Size size)
{
    const Window root = DefaultRootWindow(m_display);
    const std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> resources(
        XRRGetScreenResources(m_display, root), XRRFreeScreenResources);
    if (!resources || resources->noutput < 1 || resources->ncrtc < 1)
        throw std::runtime_error("the X server has no output to resize");
    RROutput output = resources->outputs[0];
    const RRCrtc crtc = resources->crtcs[0];

    // The mode's size alone decides, and the last one that fits is kept. No mode has the id 0, so
    // 0 stands for none found.
    RRMode mode = 0;
    for (int i = 0; i < resources->nmode; ++i)
        if (static_cast<int>(resources->modes[i].width) == size.width
            && static_cast<int>(resources->modes[i].height) == size.height)
            mode = resources->modes[i].id;
    if (!mode)
    {
        // Xvfb's own modes give no timings, and need none.
        std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        // The mode's name points into the string above, which has to outlive the call that sends
        // it.
        XRRModeInfo info{};
        info.width = static_cast<unsigned>(size.width);
        info.height = static_cast<unsigned>(size.height);
        info.name = name.data();
        info.nameLength = static_cast<unsigned>(name.size());
        mode = XRRCreateMode(m_display, root, &info);
    }
    // A mode the output does not list yet joins it; one made by this
    // connection lasts only while it does, or while an output lists it.
    const std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)> outputInfo(
        XRRGetOutputInfo(m_display, resources.get(), output), XRRFreeOutputInfo);
    if (std::find(outputInfo->modes, outputInfo->modes + outputInfo->nmode, mode)
        == outputInfo->modes + outputInfo->nmode)
        XRRAddOutputMode(m_display, output, mode);

    // The output's picture always fits the screen: a smaller one is shown
    // before the screen shrinks, a larger one once it has grown. The
    // millimetres keep the screen's resolution.
    const Size now = ScreenSize();
    // Pixels and millimetres both come from what Xlib noted at connection, so they belong
    // together: a screen 1280 wide and 338 mm, made 1920 wide, becomes 507 mm. Multiplying first
    // keeps the whole-number division from losing more than a fraction of a millimetre.
    const int millimetresWide = size.width * DisplayWidthMM(m_display, DefaultScreen(m_display))
                                / DisplayWidth(m_display, DefaultScreen(m_display));
    const int millimetresHigh = size.height * DisplayHeightMM(m_display, DefaultScreen(m_display))
                                / DisplayHeight(m_display, DefaultScreen(m_display));
    const bool grows = size.width > now.width || size.height > now.height;
    if (grows)
        XRRSetScreenSize(m_display, root, size.width, size.height, millimetresWide, millimetresHigh);
    if (XRRSetCrtcConfig(m_display, resources.get(), crtc, CurrentTime, 0, 0, mode, RR_Rotate_0, &output, 1)
        != Success)
        throw std::runtime_error("RandR did not show a mode of " + std::to_string(size.width) + "x"
                                 + std::to_string(size.height));
    if (!grows)
        XRRSetScreenSize(m_display, root, size.width, size.height, millimetresWide, millimetresHigh);
    // Setting the screen's size brings no reply, so the queue is flushed and handled before the
    // root window's size is read as proof.
    XSync(m_display, False);
    if (ScreenSize() != size)
        throw std::runtime_error("RandR did not resize the screen");
}

// The area has to lie wholly on the screen, as XGetImage demands of the root window. Without a
// picture this throws, whereas CaptureWindow hands back a default Image.
Image XClient::Capture(const Rect& area)
{
    std::optional<Image> image = CaptureArea(m_connection, DefaultRootWindow(m_display), area);
    if (!image)
        throw std::runtime_error("cannot capture the screen");
    return std::move(*image);
}

// Only the size is taken from the geometry, because a capture of a window counts from the window's
// own corner. A window may vanish between the two calls, and that does not throw.
Image XClient::CaptureWindow(Window window)
{
    const Rect area = Geometry(window);
    return CaptureArea(m_connection, window, {0, 0, area.width, area.height}).value_or(Image());
}

// Only asks, and returns before the window has gone. Without a window manager the list of
// supported hints is empty, and the window gets directly the message that a manager would send it.
void XClient::Close(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    event.xclient.window = window;
    const std::vector<std::string> supported = AtomNames(DefaultRootWindow(m_display), "_NET_SUPPORTED");
    if (std::find(supported.begin(), supported.end(), "_NET_CLOSE_WINDOW") != supported.end())
    {
        event.xclient.message_type = Intern("_NET_CLOSE_WINDOW");
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2; // a pager or a test, not the application
        // On the root window one client at a time may select substructure redirection, the window
        // manager, so this mask is what brings the message to it. The other requests to the
        // manager below are sent the same way.
        XSendEvent(m_display, DefaultRootWindow(m_display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    else
    {
        event.xclient.message_type = Intern("WM_PROTOCOLS");
        event.xclient.data.l[0] = static_cast<long>(Intern("WM_DELETE_WINDOW"));
        event.xclient.data.l[1] = CurrentTime;
        // With an empty mask the server delivers the event to the client that created the window,
        // whatever events that client has selected.
        XSendEvent(m_display, window, False, NoEventMask, &event);
    }
    XFlush(m_display);
}

// Modifiers are joined in front of the key: Control and Shift with q make Control+Shift+q.
// CURRENTWINDOW has libxdo fake the keys through XTest, so they go wherever the focus is, and the
// window meant has to have it beforehand.
void XClient::PressKey(const std::string& keysym, const std::vector<std::string>& modifiers)
{
    std::string chord;
    for (const std::string& modifier : modifiers)
        chord += modifier + "+";
    chord += keysym;
    xdo_send_keysequence_window(m_xdo, CURRENTWINDOW, chord.c_str(), 0);
    XSync(m_display, False);
}

void XClient::MovePointer(int x, int y)
{
    xdo_move_mouse(m_xdo, x, y, DefaultScreen(m_display));
    XSync(m_display, False);
}

// Both points are on the screen, and the frame is expected to move by their difference: from 150,
// 60 to 250, 90 takes a frame at 100, 50 to 200, 80. The result is true only if it gets exactly
// there in time, so a manager that snaps it elsewhere gives false.
bool XClient::Drag(Window window, Point from, Point to)
{
    const Rect frame = FrameGeometry(window);
    const Point moved{frame.x + to.x - from.x, frame.y + to.y - from.y};
    // At a hand's pace: some window managers follow the pointer in a loop of
    // their own, which takes a step in only some time after the last.
    constexpr int STEPS = 8;
    constexpr std::chrono::milliseconds STEP_TIME(20);
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XSync(m_display, False);
    for (int step = 1; step <= STEPS; ++step)
    {
        std::this_thread::sleep_for(STEP_TIME);
        // Each step is worked out from the start, so rounding does not add up and the last one
        // lands on the target: 100 pixels go 12, 25, 37 and so on to 100.
        XTestFakeMotionEvent(m_display, DefaultScreen(m_display), from.x + (to.x - from.x) * step / STEPS,
                             from.y + (to.y - from.y) * step / STEPS, CurrentTime);
        XSync(m_display, False);
    }
    // Leaves a window manager time to take in the last step before the button comes up.
    std::this_thread::sleep_for(STEP_TIME);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
    return PollUntil([&] { return FrameGeometry(window).Origin() == moved; });
}

// Climbs from the inner window by its parents, so a window is within itself. The root's parent is
// 0, which ends the climb.
bool XClient::IsWithin(Window inner, Window outer)
{
    for (Window window = inner; window != 0;)
    {
        if (window == outer)
            return true;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, window, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        window = parent;
    }
    return false;
}

// Each query names the child that holds the pointer, so every round goes one level deeper. When
// there is none, or the query fails, the window reached so far is the answer.
Window XClient::DeepestUnderPointer()
{
    Window window = DefaultRootWindow(m_display);
    for (;;)
    {
        Window root = 0;
        Window child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int buttons = 0;
        if (!XQueryPointer(m_display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons) || child == 0)
            return window;
        window = child;
    }
}

bool XClient::HasKeyboardFocus(Window window)
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(m_display, &focus, &revertTo);
    // PointerRoot is no window but a mode in which keys go to the window under the pointer, so
    // that window is looked up instead.
    if (focus == PointerRoot)
        focus = DeepestUnderPointer();
    // The focus may sit on a child of the window and still counts. On a frame around the window it
    // does not.
    return focus != None && IsWithin(focus, window);
}

// Sets the focus at the server without asking the window manager, which Activate does. X allows it
// only for a window that is viewable.
void XClient::GiveFocus(Window window)
{
    xdo_focus_window(m_xdo, window);
    XSync(m_display, False);
}

// libxdo's own activation reads the window manager's list of supported
// hints and never frees it.
void XClient::Activate(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    event.xclient.window = window;
    event.xclient.message_type = Intern("_NET_ACTIVE_WINDOW");
    event.xclient.data.l[0] = 2; // a pager or a test, not the application
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(m_display, False);
}

// Xlib passes this to the window manager as a request, so IsMinimised turns true only once the
// manager has acted and updated WM_STATE.
void XClient::Minimise(Window window)
{
    XIconifyWindow(m_display, window, DefaultScreen(m_display));
    XSync(m_display, False);
}

// One message can carry two states, so that a window is maximised horizontally and vertically in a
// single change. A second atom of 0 means there is none.
void XClient::ChangeState(Window window, bool add, const std::string& state, const std::string& otherState)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    event.xclient.window = window;
    event.xclient.message_type = Intern("_NET_WM_STATE");
    event.xclient.data.l[0] = add ? 1 : 0; // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    event.xclient.data.l[1] = static_cast<long>(Intern(state));
    event.xclient.data.l[2] = otherState.empty() ? 0 : static_cast<long>(Intern(otherState));
    event.xclient.data.l[3] = 2; // a pager or a test, not the application
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(m_display, False);
}

// Has to come before the changes to be seen. Watching the same window again replaces its
// recording, and what that had gathered is lost.
void XClient::WatchStates(Window window)
{
    m_states[window] = std::make_unique<PropertyRecording>(m_displayName, window, "_NET_WM_STATE");
}

std::vector<std::vector<std::string>> XClient::StatesGiven(Window window)
{
    std::vector<std::vector<std::string>> given;
    // A window that was not watched first has no entry, and at() throws std::out_of_range for it.
    for (const std::vector<unsigned long>& states : m_states.at(window)->Values())
        given.push_back(AtomNames(states));
    return given;
}

// A program that takes its events in order answers the ping only after those that reached it
// earlier, so an answer shows they are dealt with. False means that none came in time, as from a
// program that does not support _NET_WM_PING.
bool XClient::HasCaughtUp(Window window)
{
    // The answer goes to the root window, for clients that watch its
    // children, such as the window manager; heard on a connection of its
    // own, so that no other event waits on this one. Each ping carries a
    // number of its own in place of a time, which the answer gives back.
    static long pings = 0;
    // The count is shared by all clients in this process, so a late answer to an earlier ping is
    // not taken for this one's.
    const long ping = ++pings;
    const XConnection listening(m_displayName);
    Display* display = listening.Get();
    const Window root = DefaultRootWindow(display);
    // Atoms belong to the server and not to a connection, so one interned on the main connection
    // holds on the listening one.
    const Atom pingAtom = Intern("_NET_WM_PING");
    XSelectInput(display, root, SubstructureNotifyMask);
    // The server has to know of the selection before the ping goes out, or a quick answer could
    // pass unheard.
    XSync(display, False);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    event.xclient.window = window;
    event.xclient.message_type = Intern("WM_PROTOCOLS");
    event.xclient.data.l[0] = static_cast<long>(pingAtom);
    event.xclient.data.l[1] = ping;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return PollUntil([&] {
        XEvent answer{};
        // Messages that do not match are taken off the queue and dropped, and the next poll looks
        // at what has arrived since.
        while (XCheckTypedWindowEvent(display, root, ClientMessage, &answer))
            if (static_cast<Atom>(answer.xclient.data.l[0]) == pingAtom && answer.xclient.data.l[1] == ping
                && static_cast<Window>(answer.xclient.data.l[2]) == window)
                return true;
        return false;
    });
}

// The first item of WM_STATE is the state, the second an icon window. A window without the
// property, such as one not yet managed, is not minimised.
bool XClient::IsMinimised(Window window)
{
    const std::vector<long> state = Cardinals(window, "WM_STATE");
    return !state.empty() && state.front() == IconicState;
}

void XClient::Move(Window window, int x, int y)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    event.xclient.window = window;
    event.xclient.message_type = Intern("_NET_MOVERESIZE_WINDOW");
    // x and y given, static gravity (the client area's own corner), from a pager or a test.
    event.xclient.data.l[0] = StaticGravity | (1 << 8) | (1 << 9) | (2 << 12);
    // Bits 10 and 11 above, for width and height, are clear, so the zeros left in the last two
    // items are ignored and the size stays.
    event.xclient.data.l[1] = x;
    event.xclient.data.l[2] = y;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(m_display, False);
}

// This is the plain request a program makes to move its own window. A running window manager
// intercepts it and decides what comes of it, whereas without one the server moves the window
// itself.
void XClient::RequestMove(Window window, Point frame)
{
    XMoveWindow(m_display, window, frame.x, frame.y);
    XSync(m_display, False);
}

// The window lives as long as this client's connection. Its name is stored before it is mapped, so
// a window manager finds it there when it first handles the window.
Window XClient::CreateWindow(const std::string& title, const Rect& area)
{
    const Window window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), area.x, area.y,
                                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                                              0, 0, 0);
    XStoreName(m_display, window, title.c_str());
    XMapWindow(m_display, window);
    XSync(m_display, False);
    return window;
}

Window XClient::CreatePanel(ScreenEdge edge, int thickness)
{
    const int width = DisplayWidth(m_display, DefaultScreen(m_display));
    const int height = DisplayHeight(m_display, DefaultScreen(m_display));
    Rect area{0, 0, width, height};
    // _NET_WM_STRUT_PARTIAL: the thickness kept on the left, right, top and
    // bottom edges, then where along each edge the panel runs.
    long strut[12] = {0, 0, 0, 0, 0, height - 1, 0, height - 1, 0, width - 1, 0, width - 1};
    // Only the panel's own edge gets a thickness. At the bottom of a 1280x800 screen, a thickness
    // of 30 gives the area 0, 770, 1280, 30, reserves 30 in strut[3], and runs from 0 to 1279.
    switch (edge)
    {
    case ScreenEdge::Left:
        area.width = thickness;
        strut[0] = thickness;
        break;
    case ScreenEdge::Right:
        area.x = width - thickness;
        area.width = thickness;
        strut[1] = thickness;
        break;
    case ScreenEdge::Top:
        area.height = thickness;
        strut[2] = thickness;
        break;
    case ScreenEdge::Bottom:
        area.y = height - thickness;
        area.height = thickness;
        strut[3] = thickness;
        break;
    }

    const Window window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), area.x, area.y,
                                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                                              0, 0, 0);
    XStoreName(m_display, window, "Panel");
    const Atom dock = Intern("_NET_WM_WINDOW_TYPE_DOCK");
    // Xlib expects items of format 32 as an array of longs, which both an Atom and the strut are,
    // and counts them in items.
    XChangeProperty(m_display, window, Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    XChangeProperty(m_display, window, Intern("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    // The older form, for window managers that know only that.
    XChangeProperty(m_display, window, Intern("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    // Mapped last, because a window manager reads the type and the struts as it takes the window
    // in.
    XMapWindow(m_display, window);
    XSync(m_display, False);
    return window;
}
