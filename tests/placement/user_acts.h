#pragma once

#include "app/placement/geometry.h"

#include <iosfwd>
#include <variant>

// What the user does to the program's window, through the window manager, a
// task bar or a pager: the acts the placement's recordings note where they
// happened, and the simulated window managers of its property tests play.
// Places are those of the outer frame's top-left corner, in screen
// coordinates.

// Drags the window by its title bar, in many small steps, to this place.
struct UserDrags
{
    Point frame;
};

// Moves the window to this place in one step, as `xdotool windowmove`
// does: by the window's own request.
struct UserMoves
{
    Point frame;
};

// Moves the window to this place in one step through the window manager, as
// a pager or a keyboard move does (_NET_MOVERESIZE_WINDOW, by the client
// area's corner).
struct UserMovesThroughTheWindowManager
{
    Point frame;
};

struct UserMinimises
{
};

// Brings the minimised window back, as a task bar does.
struct UserRestores
{
};

// Asks for the window maximised, as a window menu, a key binding or a
// pager does.
struct UserAsksMaximised
{
};

// Takes the maximised state away, as awesome's key Super+M does.
struct UserLeavesMaximised
{
};

struct UserAsksFullScreen
{
};

struct UserLeavesFullScreen
{
};

// Goes to another workspace and comes back.
struct UserSwitchesWorkspace
{
};

// Changes the window manager's theme: its frames get these borders, in the
// screen's pixels.
struct UserChangesTheme
{
    FrameBorders frame;
};

// Gives the screen this size, in its pixels, as unplugging a monitor or
// choosing another resolution does.
struct UserResizesTheScreen
{
    Size screen;
};

// Stops the program, as SIGSTOP does, or lets it go on: while it is stopped
// it reads none of its events, and the window manager goes on without it.
struct UserStopsTheProgram
{
};

struct UserLetsTheProgramGoOn
{
};

using UserAct = std::variant<UserDrags, UserMoves, UserMovesThroughTheWindowManager, UserMinimises, UserRestores, UserAsksMaximised, UserLeavesMaximised,
                             UserAsksFullScreen, UserLeavesFullScreen, UserSwitchesWorkspace, UserChangesTheme,
                             UserResizesTheScreen, UserStopsTheProgram, UserLetsTheProgramGoOn>;

// Written as the placement's tables write it.
std::ostream& operator<<(std::ostream& out, const UserAct& act);
