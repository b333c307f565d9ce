#pragma once

#include "image.h"
#include "property_recording.h"
#include "x_connection.h"

#include "app/placement/geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// Xlib's own headers define macros (None, Bool, Status...) that clash with
// other libraries, so they stay inside the support's own sources.
using Window = unsigned long;
struct xdo;

enum class ScreenEdge
{
    Left,
    Right,
    Top,
    Bottom,
};

struct SizeLimits
{
    bool hasMinimum;
    bool hasMaximum;
    int minWidth;
    int minHeight;
    int maxWidth;
    int maxHeight;
};

// A window's client area in root coordinates, as the X server has it now.
Rect ClientAreaOf(_XDisplay* display, Window window);

// A test's own connection to an X server, for looking at windows the way a
// window manager or a user would.
class XClient
{
public:
    explicit XClient(const std::string& display);
    ~XClient();

    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool HasWindowManager();
    // The top-level windows the window manager manages: every window that a
    // program has shown, dialogs and message boxes included.
    std::vector<Window> ManagedWindows();

    // The viewable window with this title, anywhere in the window tree; the
    // innermost, where a window manager's frame around it has its title too.
    std::optional<Window> FindWindow(const std::string& title);
    // The window with this title as soon as it exists, mapped or not.
    std::optional<Window> FindCreatedWindow(const std::string& title);
    // The viewable window that the process says is its own (_NET_WM_PID).
    std::optional<Window> FindWindowOf(pid_t pid);

    std::string Title(Window window);
    std::vector<long> Cardinals(Window window, const std::string& property);
    std::vector<std::string> AtomNames(Window window, const std::string& property);
    std::vector<std::string> Strings(Window window, const std::string& property);
    // The frame the window manager says it has put around the window
    // (_NET_FRAME_EXTENTS); nothing while it has said nothing.
    std::optional<FrameBorders> Extents(Window window);
    SizeLimits SizeHints(Window window);

    // The window's client area in root coordinates.
    Rect Geometry(Window window);
    // The outer edge of the window manager's frame around the window, in
    // root coordinates: the window's ancestor just below the root window,
    // its border included, or the window itself where nothing frames it.
    Rect FrameGeometry(Window window);
    // The outer edge of the window as its user sees it: the frame the window
    // manager says it has put around it, or else the frame in the window
    // tree.
    Rect OuterFrame(Window window);
    // The part of the screen the window manager leaves to windows, without
    // the strips that panels keep for themselves; nothing until it says.
    std::optional<Rect> WorkArea();
    // The screen's size now, also after RandR has changed it.
    Size ScreenSize();
    // Changes the screen's size through RandR, as a monitor unplugged or a
    // resolution changed does: the screen's one output shows a mode of that
    // size, made for it if the X server has none. Xvfb's screen cannot grow
    // beyond its size at start.
    void ResizeScreen(Size size);

    // What the screen shows of an area of it.
    Image Capture(const Rect& area);
    // What a window holds, as the X server keeps it: where windows are
    // composited (XWayland), the root shows none of them.
    Image CaptureWindow(Window window);

    // Asks the window manager to close the window, as a task bar does. Some
    // take no such requests: ctwm 4.0, herbstluftwm, and wlroots' in sway and
    // labwc. There, or with no window manager, it asks the window itself, as a
    // window manager's close button does.
    void Close(Window window);
    // Presses and releases a key through XTEST, as a keyboard would.
    void PressKey(const std::string& keysym, const std::vector<std::string>& modifiers = {});
    // Moves the pointer through XTEST, as a mouse would.
    void MovePointer(int x, int y);
    // Drags a window by a place on its frame, such as its title bar, to
    // another place, with the first button through XTEST, as a user moves it.
    // Tells whether its frame followed.
    bool Drag(Window window, Point from, Point to);

    // Whether typing now reaches this window or one inside it: it holds the
    // input focus, or the focus follows the pointer and the pointer is on it.
    bool HasKeyboardFocus(Window window);
    // Gives a window the input focus directly, as a launcher may without a
    // window manager.
    void GiveFocus(Window window);
    // Asks the window manager to activate a window, as a task bar does.
    void Activate(Window window);
    // Asks the window manager to minimise a window, as its minimise button does.
    void Minimise(Window window);
    // Asks the window manager to add a state to a window or take it away, as
    // a window menu, a key binding or a pager does: one or two of
    // _NET_WM_STATE's atoms, such as the two that maximise a window.
    void ChangeState(Window window, bool add, const std::string& state, const std::string& otherState = "");
    // Starts keeping every set of states (_NET_WM_STATE) the window manager
    // gives the window. They show what it made of a request. It keeps even
    // those that the program answers at once by asking for another.
    void WatchStates(Window window);
    // The window's states when WatchStates was called, then each set given
    // since, in order.
    std::vector<std::vector<std::string>> StatesGiven(Window window);
    // Whether the window's program has handled everything the X server told
    // it before now. The program shows it by answering a ping (_NET_WM_PING):
    // the toolkit answers once it comes to the ping in its queue. A user takes
    // in what a window manager has done before doing the next thing. A test
    // acts at once, so it waits for this first where the program must have
    // seen a state that the next act takes away.
    bool HasCaughtUp(Window window);
    // Whether the window manager has the window minimised (ICCCM's iconic state).
    bool IsMinimised(Window window);
    // Asks the window manager to move a window's client area to a place on
    // the screen, as a pager or a keyboard move does (_NET_MOVERESIZE_WINDOW).
    void Move(Window window, int x, int y);
    // Moves a window as `xdotool windowmove` does: by a request on the window
    // itself. A window manager takes the request's place as the place of the
    // frame's top-left corner, since the window's gravity is north-west.
    void RequestMove(Window window, Point frame);
    // A plain window of our own, mapped at the given place.
    Window CreateWindow(const std::string& title, const Rect& area);
    // A panel of our own along an edge of the screen, as a desktop's task bar
    // is: a dock window that keeps a strip of the given thickness for itself.
    Window CreatePanel(ScreenEdge edge, int thickness);

private:
    unsigned long Intern(const std::string& name);
    // The first window below `parent`, in the order of the window tree, that
    // matches; only a viewable one where asked.
    std::optional<Window> Find(Window parent, const std::function<bool(Window)>& matches, bool viewableOnly);
    bool IsWithin(Window inner, Window outer);
    Window DeepestUnderPointer();
    std::vector<std::string> AtomNames(const std::vector<unsigned long>& atoms);

    const std::string m_displayName;
    XConnection m_connection;
    _XDisplay* m_display;
    xdo* m_xdo;
    std::map<Window, std::unique_ptr<PropertyRecording>> m_states;
};
