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

// The window is on the screen, with the frame around it as measured from the
// window tree: the window's ancestor just below the root, or the window
// itself where nothing frames it.
struct Mapped
{
    FrameBorders measured;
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

using PlacementEvent = std::variant<Shown, FramePublished, Mapped, Configured, StateChanged>;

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

// Once the window is shown, on the screen and its frame known, the outer
// frame is made its fixed size and centred in the work area. Then the
// placement is checked against where the window manager really put the
// frame, and corrected once by the difference. From then on the window stays
// where it is, wherever the user moves it; a frame of another size is made
// up for by the client area; a maximised window is asked back out of that
// state; a full-screen one is left so, at the size the window manager gives
// it; and either, once it returns to normal, gets its size and its place
// back.
class Placement
{
public:
    PlacementActions Handle(const PlacementEvent& event);

private:
    PlacementActions On(const Shown& shown);
    PlacementActions On(const FramePublished& published);
    PlacementActions On(const Mapped& mapped);
    PlacementActions On(const Configured& configured);
    PlacementActions On(const StateChanged& state);

    PlacementActions PlaceOnceReady();
    PlacementActions FitFrame();
    PlacementActions Restore();
    PlacementActions Settle();
    bool IsNormal() const { return !m_maximised && !m_fullscreen; }
    Point FrameOrigin() const;
    Point Centred() const;

    enum class Phase
    {
        Hidden,
        // Shown; waiting to be on the screen with its frame known.
        Waiting,
        // Moved; waiting for the window manager to put it there.
        Placing,
        // Moved once more; waiting for that to land.
        Correcting,
        Settled,
    };
    Phase m_phase = Phase::Hidden;
    Size m_outer{};
    Rect m_workArea{};
    bool m_framesPublished = false;
    bool m_mapped = false;
    bool m_maximised = false;
    bool m_fullscreen = false;
    // The frame around the window now, and whether the window manager said so.
    std::optional<FrameBorders> m_borders;
    bool m_bordersPublished = false;
    // The frame the client area was last sized for, in the normal state.
    std::optional<FrameBorders> m_placedWithin;
    std::optional<Rect> m_client;
    // Where the frame was when the program last moved it.
    Point m_before{};
    // Where the frame stays: where it was placed, or moved by the user.
    Point m_home{};
    // The home before the last move, and whether the last event moved it:
    // some window managers move a window they maximise before saying so.
    Point m_homeBeforeLastMove{};
    bool m_lastEventMovedHome = false;
};
