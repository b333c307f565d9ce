#pragma once

#include "geometry.h"

#include <iosfwd>
#include <optional>
#include <variant>
#include <vector>

// Where a fixed-size top-level window goes, and how it stays there, as the
// window manager's events arrive: a state machine without a window. It is
// told what happens to the window, in the order it happened, and answers
// with what to ask of the toolkit. What it is told is in the screen's pixels,
// and what it asks in the toolkit's units, which may be larger (GDK_SCALE);
// rectangles are in screen coordinates.

// The program shows the window: its outer size, frame included, the work
// area to centre it in, and the monitor it is on.
struct Shown
{
    Size outer;
    Rect workArea;
    Rect monitor;
    // How many of the screen's pixels one of the toolkit's is.
    int scale;
};

// The frame around the client area, as the window manager has it now.
struct Framed
{
    FrameBorders borders;
};

// The window is on the screen.
struct Mapped
{
};

// The client area's place and size.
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

// The program has handled every event the window system had sent it.
struct ProgramCaughtUp
{
};

// The screen or its work area has changed, as when a monitor is unplugged
// or a panel comes: the work area and the monitor the window is on now.
struct WorkAreaChanged
{
    Rect workArea;
    Rect monitor;
    // By the window manager's publishing it, not by a change of the screen.
    bool published;
};

using PlacementEvent =
    std::variant<Shown, Framed, Mapped, Configured, StateChanged, ProgramCaughtUp, WorkAreaChanged>;
using PlacementEvents = std::vector<PlacementEvent>;

// Give the client area this size, in the toolkit's units.
struct Resize
{
    Size client;
};

// Put the frame's top-left corner here, in the toolkit's units.
struct Move
{
    Point frame;
};

// Ask the window manager to take the window out of its maximised state.
struct LeaveMaximised
{
};

// Keep the toolkit from the frames the window manager publishes, from the
// time the window is placed: the placement sizes the client area for each
// frame itself, and a state's frame, which a window manager may publish a
// moment before the state, is not the window's.
struct KeepToolkitFromFrames
{
};

using PlacementAction = std::variant<Resize, Move, LeaveMaximised, KeepToolkitFromFrames>;
using PlacementActions = std::vector<PlacementAction>;

bool operator==(const Resize& a, const Resize& b);
bool operator==(const Move& a, const Move& b);
bool operator==(const LeaveMaximised& a, const LeaveMaximised& b);
bool operator==(const KeepToolkitFromFrames& a, const KeepToolkitFromFrames& b);

std::ostream& operator<<(std::ostream& out, const PlacementEvent& event);
std::ostream& operator<<(std::ostream& out, const PlacementAction& action);

// The window's home is where its frame's corner belongs. At first that is
// centred in the work area. Once the user moves the window, it is where the
// user put it. docs/placement.md says which window manager does what, and
// how each is handled.
//
// The placement is in one of these states:
// - Hidden, until the program shows the window.
// - Waiting, until the window is on the screen, its frame and place are
//   known, and the program has caught up. Then the client area is sized
//   for the outer size, and the window is moved home.
// - Moving, until the window manager has put the frame somewhere. A window
//   manager that took the move for the client area's place is asked again
//   for the place that puts the frame home.
// - Settled, in the normal state.
// - Maximised. A window of a fixed size should not be, so the window
//   manager is asked to take the state away.
// - FullScreen, as the user asked. The window has the size the window
//   manager gives it.
// Back in the normal state, the window waits again, then goes home at its
// own size.
//
// When the screen or its work area changes, a window never moved is
// centred again. A moved one is moved the least that puts it wholly inside
// the work area. When the screen grows back, it goes back where the user
// put it.
//
// The order of events tells which moves are the user's. A move in the
// normal state at the window's own size is a candidate home. The next
// event confirms or drops it.
class Placement
{
public:
    PlacementActions Handle(const PlacementEvent& event);

private:
    PlacementActions On(const Shown& shown);
    PlacementActions On(const Framed& framed);
    PlacementActions On(const Mapped& mapped);
    PlacementActions On(const Configured& configured);
    PlacementActions On(const StateChanged& states);
    PlacementActions On(const ProgramCaughtUp& caughtUp);
    PlacementActions On(const WorkAreaChanged& changed);

    PlacementActions PlaceOnceReady();
    // Once caught up while moving: where the window manager has put the frame.
    PlacementActions MovedOrNot();
    PlacementActions GoHome();
    // Once caught up in the normal state after a state: home at its own size.
    PlacementActions BackFromAState();
    // Home, in the normal state.
    void Settle();
    // The toolkit moves the window by whole pixels of its own: where it puts
    // the frame asked to go to a place, and where a move home lands.
    Point Reached(Point place) const;
    Point Landing() const;
    // Whether the frame is home, or where the toolkit can put it nearest.
    bool IsHome(Point at) const;
    // What to ask of the toolkit, in its units.
    Resize ResizeToOwnSize() const;
    Move MoveHome() const;
    // The candidate home becomes home, which the user has then chosen.
    void ConfirmCandidate();
    // Where the frame is asked to go to be home: where a window manager
    // takes moves for the client area's place, the client area's place.
    Point AskedPlace() const;
    // The new frame, the client area sized for it, is the window's.
    void ConfirmFrame();
    // Where a move made in a new frame put the frame, once the program has
    // taken the new frame in.
    void JudgeCandidateInTheNewFrame();
    bool IsInNormalState() const;
    // The frame the window has: a new one only once the program has caught
    // up, and its client area is sized for it.
    const FrameBorders& WindowsFrame() const;
    // The client area's size that gives the frame the outer size, as near as
    // the toolkit can give it.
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
    int m_scale = 1;
    Rect m_workArea{};
    Rect m_monitor{};
    bool m_mapped = false;
    bool m_placed = false;
    // The frame around the window in the normal state. A new one, once the
    // window is placed, may be the frame of a state the window manager is
    // yet to tell (blackbox, fluxbox). So the client area is sized for it
    // only once the program has caught up, and the frame before it is kept
    // until an event other than a state confirms the new one.
    std::optional<FrameBorders> m_frame;
    std::optional<FrameBorders> m_frameBefore;
    bool m_sizedForFrame = true;
    // Back from a state, whether the window has been asked for its own size.
    bool m_resizedBack = false;
    // The client area as last reported.
    std::optional<Rect> m_client;
    // Where the frame's top-left corner belongs, once placed.
    std::optional<Point> m_home;
    // Where the user put the frame, if the user moved the window: home is
    // there, or as near as the work area lets it be.
    std::optional<Point> m_usersPlace;
    // Whether the window manager takes the place in every move asked of it
    // for the client area's (i3), as it has shown.
    bool m_movesPlaceTheClientArea = false;
    // Since the screen changed, until the program has caught up: moves then
    // are the window manager's own (KWin pushes the window onto the screen,
    // mutter moves it by the screen's scale).
    bool m_screenChanging = false;
    // Since the screen changed, until the work area changes too.
    bool m_awaitingWorkArea = false;
    // Where the frame and the client area were last moved in the normal
    // state, while the move is not known to be the user's. Once the new
    // frame is the window's, the frame's place is judged again with it.
    struct Candidate
    {
        Point frame;
        Point client;
        // Whether it came in a new frame not yet taken in. A state coming
        // next drops it, even after the program has caught up: the frame
        // was that state's (fluxbox publishes a full screen's frame first).
        bool cameWithANewFrame;
        // Whether its frame's place is yet to be judged in the new frame.
        bool inNewFrame;
        bool afterScreenChange;
    };
    std::optional<Candidate> m_candidate;
    // While moving: where the frame and the client area were when the window
    // was asked to move, and whether it has been asked once more.
    Point m_movedFrom{};
    Point m_clientMovedFrom{};
    // Where the frame was last asked to go. And places it had before the
    // move: where earlier moves asked it to go while it was moving still,
    // and where it was before a state.
    Point m_askedFor{};
    std::vector<Point> m_placesBefore;
    bool m_askedAgain = false;
};
