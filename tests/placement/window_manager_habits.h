#pragma once

#include "app/placement/geometry.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// How a window manager treats the program's window: the choices real ones
// make, each a setting, for the simulated window manager of the
// placement's property tests. Places and sizes are in the screen's pixels.
struct WindowManagerHabits
{
    // The screen, and the part of it that panels leave to windows.
    Size screen{1024, 768};
    Rect workArea{0, 0, 1024, 768};
    // GDK's scale: how many of the screen's pixels one of the toolkit's is.
    int scale = 1;

    // How the frame shows in the X window tree: as a window the client is
    // put inside, as an X border of the window itself, or not at all, where
    // a Wayland compositor draws it around the window (labwc, sway).
    enum class Frame
    {
        Reparented,
        XBorder,
        OutsideX,
    };
    Frame frame = Frame::Reparented;
    // The frame's borders; an X border is as wide on every side.
    FrameBorders borders{1, 1, 20, 1};

    // Whether the window manager publishes the frame, before it maps the
    // window or only after, and whether it says beforehand that it does
    // (ctwm 4.1 publishes without saying so).
    enum class Publishing
    {
        BeforeMap,
        AfterMap,
        Never,
    };
    Publishing publishes = Publishing::BeforeMap;
    bool saysItPublishes = true;

    // Where a new window goes: where the program put it, or by the window
    // manager's own rule into the work area's corner.
    bool placesNewWindowsInTheCorner = false;
    // Whether the first move the program asks for, while the window
    // manager is still placing the window, is taken for the client area's
    // place rather than the frame's (fvwm3).
    bool takesFirstMoveForTheClients = false;

    // What a maximise request does to a window of a fixed size: fills the
    // work area all the same (labwc), moves the window into the work area's
    // corner at its size (ctwm, fvwm3), fills the screen and says the window
    // is full screen too (evilwm), or nothing (openbox).
    enum class Maximising
    {
        FillsTheWorkArea,
        MovesToTheCorner,
        FillsTheScreen,
        Refuses,
    };
    Maximising maximises = Maximising::Refuses;
    // Whether the window manager moves the window for a maximised state
    // before it sets the state, so that the program may read the window's
    // new place in the normal state (ctwm, now and then).
    bool movesBeforeSayingMaximised = false;
    // Whether a window manager that fills the work area with a maximised
    // window sets the state at once but gives the window the size for it
    // only later, after what the program answers (labwc, a Wayland
    // compositor, which sizes an X window once its XWayland has answered).
    bool sizesTheMaximisedWindowLate = false;

    // What a full-screen request does: fills the screen (KWin, jwm), puts
    // the window in the screen's corner at its size (openbox), or nothing
    // (fvwm3).
    enum class FullScreening
    {
        FillsTheScreen,
        KeepsTheSize,
        Refuses,
    };
    FullScreening fullScreens = FullScreening::FillsTheScreen;
    // Whether the window manager gives the window back its place and size
    // before it takes a maximised or full-screen state away, so that the
    // program sees the window back before it is told (fvwm3).
    bool clearsStatesLate = false;
    // Whether, giving a full-screen window its normal state back, the window
    // manager sets the state before it publishes the frame again, so that
    // the frame read with the state is still the full screen's, none
    // (openbox, now and then).
    bool republishesTheFrameLate = false;

    // A tiling window manager's tile: the frame is this rectangle, whatever
    // the program or the user asks.
    std::optional<Rect> tile;

    // Whether every place and size is reported twice, and whether the
    // window's place and size are reported once more after all else the
    // window manager does for a change of state.
    bool repeatsReports = false;
    bool reportsLate = false;
};
// A window manager that both moved the window to maximise it before it said
// so and gave it back before it said that would leave the program nothing
// to tell its moves from the user's by: none is known to do both, and the
// property tests draw neither so.

// Written as C++, to be pasted into a test.
std::ostream& operator<<(std::ostream& out, const WindowManagerHabits& habits);

// The habits of each window manager the placement's table is recorded
// under, by the recordings' names for them.
struct NamedHabits
{
    std::string name;
    WindowManagerHabits habits;
};
const std::vector<NamedHabits>& RecordedHabits();
