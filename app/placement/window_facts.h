#pragma once

#include "geometry.h"

#include <iosfwd>
#include <optional>
#include <variant>

// What the X server tells of the program's top-level window, one fact at a
// time, in the order it sends them. Places and sizes are in the screen's
// pixels, as X counts them, unless a fact says otherwise.
//
// X sends most values with its events. A PropertyNotify names only the
// property, so some values are read when the event is handled, and come
// with its fact:
// - the window's states (_NET_WM_STATE), the frame the window manager
//   publishes (_NET_FRAME_EXTENTS) and ICCCM's WM_STATE;
// - the frame as the window tree has it, measured after each
//   ConfigureNotify, MapNotify and ReparentNotify;
// - the client area, when the program shows the window;
// - the work area and the monitor, when the screen or the work area changes.
// Such a value may be newer than the event it comes with.

// The program shows the window. The outer size, the work area and the
// monitor the window is on are in the toolkit's units: the screen's pixels
// divided by the scale.
struct ProgramShows
{
    Size outer;
    Rect workArea;
    Rect monitor;
    // How many of the screen's pixels one of the toolkit's is.
    int scale;
    // Whether the window manager says it publishes its frames.
    bool framesPublished;
    // Whether its frames cannot be told from their shadows (weston's).
    bool framesUntold;
    // The client area as the X server has it then, in the screen's pixels.
    Rect client;
};

// The X server's ConfigureNotify: the window's size, and the place of its
// border's outer corner in its parent.
struct WindowConfigured
{
    Rect inParent;
    int border;
};

// The window manager's own ConfigureNotify (ICCCM 4.1.5): where the
// window's border's outer corner is on the screen.
struct WindowPlaced
{
    Point corner;
};

// The window has been put inside another window, or back in the root.
struct WindowReparented
{
    bool toRoot;
};

struct WindowMapped
{
};

struct WindowUnmapped
{
};

// _NET_WM_STATE changed; the states it holds.
struct StatesChanged
{
    bool maximisedVertically;
    bool maximisedHorizontally;
    bool fullScreen;
    bool hidden;
};

// _NET_FRAME_EXTENTS changed; the frame it holds, none once deleted.
struct FrameExtentsChanged
{
    std::optional<FrameBorders> borders;
};

// ICCCM's WM_STATE changed: whether the window is iconic.
struct WmStateChanged
{
    bool iconic;
};

// The frame as the window tree has it: the window's ancestor just below the
// root, around the client area; and the client area's place on the screen.
// None once the window has gone.
struct FrameMeasured
{
    std::optional<FrameBorders> borders;
    Point client;
};

// The program has handled every event the X server had sent it.
struct CaughtUp
{
};

// The screen has changed (RandR), or the window manager has published the
// work area anew (_NET_WORKAREA): the work area and the monitor the window is
// on now, in the toolkit's units.
struct ScreenChanged
{
    Rect workArea;
    Rect monitor;
};

struct WorkAreaPublished
{
    Rect workArea;
    Rect monitor;
};

using WindowFact =
    std::variant<ProgramShows, WindowConfigured, WindowPlaced, WindowReparented, WindowMapped, WindowUnmapped,
                 StatesChanged, FrameExtentsChanged, WmStateChanged, FrameMeasured, CaughtUp, ScreenChanged,
                 WorkAreaPublished>;

// Written as the placement's tables write it.
std::ostream& operator<<(std::ostream& out, const WindowFact& fact);
