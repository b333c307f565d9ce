#pragma once

#include "geometry.h"

#include <iosfwd>
#include <optional>
#include <variant>
#include <vector>

// Where a fixed-size top-level window goes, and how it stays there, as the
// window manager's events arrive: a state machine without a window, fed what
// the window system reports and answering with what to ask of the toolkit.
// Everything is in the toolkit's units; rectangles are in screen coordinates.

// The program shows the window: its outer size, frame included, and the work
// area to centre it in; and whether the window manager says it publishes
// the frames it puts around windows.
struct Shown
{
    Size outer;
    Rect workArea;
    bool framesPublished;
};

// The window manager has published the window's frame.
struct FramePublished
{
    FrameBorders borders;
};

// The frame around the window as the window tree has it: the window's
// ancestor just below the root, or none where nothing frames the window in
// X. Told before the window is on the screen and whenever it changes, for
// window managers that publish no frame.
struct FrameMeasured
{
    FrameBorders borders;
};

// The window is on the screen.
struct Mapped
{
};

// The window system reports the client area's place and size.
struct Configured
{
    Rect client;
};

// The window manager has maximised the window, made it fill the screen, or
// given either up.
struct StateChanged
{
    bool maximised;
    bool fullscreen;
};

using PlacementEvent = std::variant<Shown, FramePublished, FrameMeasured, Mapped, Configured, StateChanged>;

// Give the client area this size.
struct Resize
{
    Size client;
};

// Put the frame's top-left corner here.
struct Move
{
    Point frame;
};

// Ask the window manager to take the window out of its maximised state.
struct LeaveMaximised
{
};

// Let the window manager give the window any size, or hold it to its own
// size again.
struct HoldSize
{
    bool held;
};

using PlacementAction = std::variant<Resize, Move, LeaveMaximised, HoldSize>;
using PlacementActions = std::vector<PlacementAction>;

bool operator==(const Resize& a, const Resize& b);
bool operator==(const Move& a, const Move& b);
bool operator==(const LeaveMaximised& a, const LeaveMaximised& b);
bool operator==(const HoldSize& a, const HoldSize& b);

std::ostream& operator<<(std::ostream& out, const PlacementEvent& event);
std::ostream& operator<<(std::ostream& out, const PlacementAction& action);

// The window's home is the centre of the work area, for its outer frame at
// its fixed size, until the user moves it; then wherever the user puts it.
// The placement keeps the window there through what the window manager
// does, in these states:
// - Hidden, until the program shows the window;
// - Waiting, until the window is on the screen with its frame and place
//   known: then its client area is sized so that the frame has the outer
//   size, and it is moved home. The frame is the one the window manager
//   publishes, or else the one measured in the window tree;
// - Moving, until the window manager has put the frame where it was asked,
//   or elsewhere, where it then stays; a window manager that takes the move
//   for the client area's place, as some do while they are still placing
//   the window, is asked once more;
// - Settled, at home in the normal state: a move there is the user's, and
//   the new place is home; a frame of another size is made up for by the
//   client area;
// - Maximised, which a window of a fixed size should not be: the window
//   manager is asked to take the window out of that state;
// - FullScreen, as the user asked for: the window has the size the window
//   manager gives it.
// Back in the normal state from either of the last two, the window goes
// home again, at its own size.
//
// Which moves are the user's is told from the states the window system
// reports with every place: a window manager that moves the window to
// maximise it or to fill the screen with it has that state set by then
// (WindowEvents reads it with each place and size), and the user cannot
// change the size of the window, so a move in the normal state at the
// window's own size is the user's. The size differs only where the window
// manager sizes the window itself, as a tiling one does, and there the
// program leaves it the window. A window manager that moves the window into
// a maximised state's place before it sets the state (ctwm, now and then)
// has that move taken for the user's; it gives the window its place back
// itself once it takes the state away, and that is taken for the user's
// too.
class Placement
{
public:
    PlacementActions Handle(const PlacementEvent& event);

private:
    PlacementActions On(const Shown& shown);
    PlacementActions On(const FramePublished& published);
    PlacementActions On(const FrameMeasured& measured);
    PlacementActions On(const Mapped& mapped);
    PlacementActions On(const Configured& configured);
    PlacementActions On(const StateChanged& states);

    PlacementActions PlaceOnceReady();
    PlacementActions GoHome();
    PlacementActions Frame(const FrameBorders& frame);
    bool IsInNormalState() const;
    // The client area's size that gives the frame the outer size.
    Size OwnClientSize() const;
    Point FrameOrigin() const;

    enum class State
    {
        Hidden,
        Waiting,
        Moving,
        Settled,
        Maximised,
        FullScreen,
    };
    State m_state = State::Hidden;
    // What the window was shown with.
    Size m_outer{};
    Rect m_workArea{};
    // Whether the window manager publishes the frames it puts around
    // windows; the window tree tells the frame where it does not.
    bool m_framesPublished = false;
    bool m_mapped = false;
    // The frame around the window in the normal state.
    std::optional<FrameBorders> m_frame;
    // The client area as last reported.
    std::optional<Rect> m_client;
    // Where the frame's top-left corner belongs, once placed.
    std::optional<Point> m_home;
    // While moving: where the frame was when it was asked to move, and
    // whether it has been asked once more.
    Point m_movedFrom{};
    bool m_askedAgain = false;
};
