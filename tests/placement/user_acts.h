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

// Moves the window to this place in one step, as a keyboard move, a snap
// to a screen edge or `xdotool windowmove` does.
struct UserMoves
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

using UserAct = std::variant<UserDrags, UserMoves, UserMinimises, UserRestores, UserAsksMaximised, UserAsksFullScreen,
                             UserLeavesFullScreen, UserSwitchesWorkspace, UserChangesTheme>;

// Written as the placement's tables write it.
std::ostream& operator<<(std::ostream& out, const UserAct& act);
