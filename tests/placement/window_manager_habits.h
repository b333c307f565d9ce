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
    // Whether it publishes that part (_NET_WORKAREA). awesome keeps the
    // strip of its bar to itself without saying so: the program then finds
    // the whole screen its work area.
    bool publishesTheWorkArea = true;
    // GDK's scale: how many of the screen's pixels one of the toolkit's is.
    int scale = 1;

    // How the frame shows in the X window tree: as a window the client is
    // put inside, as an X border of the window itself (cwm), or not at all,
    // where a Wayland compositor draws it around the window (labwc, sway).
    enum class Frame
    {
        Reparented,
        XBorder,
        OutsideX,
    };
    Frame frame = Frame::Reparented;
    // The frame's borders; an X border is as wide on every side.
    FrameBorders borders{1, 1, 20, 1};
    // Whether the frame is drawn with its shadow in one see-through window,
    // so that neither can be told from the other (weston). The window
    // manager's name says so; the shadow reaches this far beyond the frame.
    // A state puts the frame, not its shadow, in the work area's corner.
    bool drawsShadows = false;
    int shadow = 32;

    // Whether the window manager publishes the frame: before it frames the
    // window; once it has framed and placed it, and then tells the place
    // again (fvwm3); only after it maps it; or never. And whether it says
    // beforehand that it does (ctwm 4.1 publishes without saying so).
    enum class Publishing
    {
        BeforeMap,
        OnceFramed,
        AfterMap,
        Never,
    };
    Publishing publishes = Publishing::BeforeMap;
    bool saysItPublishes = true;
    // Whether it publishes first that the window has no frame, and only
    // then the frame (awesome).
    bool publishesNoFrameFirst = false;
    // The frame it publishes when the toolkit asks for it before showing the
    // window (_NET_REQUEST_FRAME_EXTENTS), which the toolkit then sizes the
    // window by; nothing where it does not answer. openbox answers with a
    // guess of its own, with a taller bottom border than it gives.
    std::optional<FrameBorders> answersFrameRequests;

    // Where a new window goes: where the program put it, or by the window
    // manager's own rule into the work area's corner.
    bool placesNewWindowsInTheCorner = false;
    // How it takes the place in a move the program asks for: as the frame's,
    // as the client area's while it is still placing the window (fvwm3), or
    // always as the client area's (i3).
    enum class Moves
    {
        TheFrame,
        TheClientAreaWhilePlacing,
        TheClientArea,
    };
    Moves moves = Moves::TheFrame;
    // Whether it takes the moves the program asks for at all. weston puts
    // an X window where it likes, and leaves it there.
    bool takesTheProgramsMoves = true;
    // Whether it tells the window its place (ICCCM's synthetic
    // ConfigureNotify) each time it moves it, and whether it tells it twice;
    // at each step of a drag or only once the user lets go (openbox, ctwm,
    // blackbox); and in a full screen (not ctwm, blackbox).
    bool tellsPlaces = true;
    bool tellsPlacesTwice = false;
    bool tellsPlacesWhileDragged = true;
    bool tellsPlacesInFullScreen = true;
    // Whether, after the user moved the window through it (as a pager does,
    // by the client area's corner), it keeps the client area's corner for the
    // frame's to give the window back out of a state (openbox).
    bool savesAPagersMoveByTheClientArea = false;
    // Whether it maps the window first where the program put it, and only
    // then unmaps it, frames it and maps it again (fvwm3).
    bool mapsBeforeFraming = false;
    // When it tells the window where it first put it: before it maps it
    // (openbox, ctwm), after (jwm), or not at all (KWin).
    enum class FirstPlace
    {
        ToldBeforeMap,
        ToldAfterMap,
        NotTold,
    };
    FirstPlace firstPlace = FirstPlace::ToldAfterMap;

    // What a maximise request does to a window of a fixed size: fills the
    // work area all the same (labwc), moves the window into the work area's
    // corner at its size (ctwm, fvwm3, awesome), fills the screen and says
    // the window is full screen too (evilwm), or nothing (openbox).
    enum class Maximising
    {
        FillsTheWorkArea,
        MovesToTheCorner,
        FillsTheScreen,
        Refuses,
    };
    Maximising maximises = Maximising::Refuses;
    // Whether it maximises the window one way first, with a frame without
    // side borders, and then both ways, and gives it back in steps too
    // (fluxbox).
    bool maximisesInSteps = false;
    // Whether it sets a maximised state at once but gives the window the
    // size for it only after what the program answers (labwc, a Wayland
    // compositor, which sizes an X window once its XWayland has answered).
    bool sizesTheMaximisedWindowLate = false;
    // Whether it keeps the window maximised whatever the program asks, until
    // the user takes the state away (awesome 4.3).
    bool keepsMaximised = false;
    // Whether, as it takes the maximised state away, it gives the window
    // back its size but leaves it where the state put it (weston).
    bool leavesTheMaximisedPlace = false;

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
    // Whether it keeps the frame around a full-screen window, out of sight
    // beyond the screen's edges (ctwm).
    bool keepsTheFrameInFullScreen = false;
    // The frame it publishes for a full screen, where the window has none:
    // awesome's keeps its title bar's height.
    FrameBorders publishedInFullScreen{0, 0, 0, 0};
    // Whether, for a full screen, it changes the frame window before the
    // window in it (fluxbox). It publishes the full screen's frame, takes
    // away the frame window's X border of a pixel and tells the window its
    // place. Then it moves and sizes the frame window. Only then does it
    // take the frame's borders away and size the window. A look at the
    // window tree meanwhile finds the window where it was in a frame window
    // that is already the screen's size.
    bool sizesTheFrameFirst = false;

    // The parts of the window a window manager changes to give it a state
    // or take it away: the state itself, the frame, the window's place and
    // size, and its word of the place (ICCCM's synthetic ConfigureNotify). It
    // changes them in its own order, and the window is told of each as it
    // comes: ctwm and fvwm3 move the window to maximise it a moment before
    // they set the state, blackbox gives it the full screen's size first,
    // fvwm3 gives the window back its place before it takes the state away,
    // openbox publishes the frame again after, jwm tells the place last.
    enum class Part
    {
        State,
        Frame,
        Geometry,
        Place,
    };
    std::vector<Part> entering{Part::State, Part::Geometry, Part::Place, Part::Frame};
    std::vector<Part> leaving{Part::State, Part::Geometry, Part::Place, Part::Frame};

    // What it does when the screen changes size: publishes the new work
    // area and leaves the window where it is; does so but brings a window
    // with less than a tenth of it on the screen back to show that tenth at
    // the bottom right, with its title bar (openbox); pushes the
    // window into the new work area as it publishes it, and keeps a window
    // against the right or bottom edge there (KWin); or first moves the
    // window, its corner scaled with the screen, and publishes the work area
    // only after (mutter). A maximised or full-screen window it fits to the
    // new screen.
    enum class ScreenChanging
    {
        LeavesTheWindow,
        KeepsATenthOnTheScreen,
        PushesTheWindowIn,
        ScalesThePlaceFirst,
    };
    ScreenChanging onScreenChange = ScreenChanging::LeavesTheWindow;

    // A tiling window manager's tile: the frame is this rectangle, whatever
    // the program or the user asks.
    std::optional<Rect> tile;
};

// The work area on a screen of another size: the panels keep their strips
// along the same edges.
Rect WorkAreaOn(const WindowManagerHabits& habits, Size screen);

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
