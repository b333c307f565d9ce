#pragma once

#include "simulated_x_server.h"
#include "user_acts.h"
#include "window_manager_habits.h"

#include <deque>
#include <functional>
#include <optional>
#include <variant>

// What reaches the window manager, in the order it comes: the program's
// requests, through the X server, and what the user does to the window.
// Places and sizes are in the screen's pixels.
struct ProgramMapsTheWindow
{
};

// A move of the window's frame, as the toolkit asks it (the window's
// gravity being the north-west's).
struct ProgramMovesTheWindow
{
    Point corner;
};

struct ProgramSizesTheWindow
{
    Size client;
};

struct ProgramLeavesMaximised
{
};

// The user lets go of the window at the end of a drag.
struct UserLetsGo
{
};

using WindowManagerInput = std::variant<ProgramMapsTheWindow, ProgramMovesTheWindow, ProgramSizesTheWindow,
                                        ProgramLeavesMaximised, UserAct, UserLetsGo>;

// A window manager with the habits given, for the program's one window on
// the simulated X server. It takes what reaches it in order, at its own
// pace: each input becomes a few changes to the window, made one at a time,
// so that the program may read the events of each before the next.
class SimulatedWindowManager
{
public:
    SimulatedWindowManager(const WindowManagerHabits& habits, SimulatedXServer& server);

    void Receive(const WindowManagerInput& input);
    bool HasWork() const { return !m_changes.empty() || !m_work.empty(); }
    // Makes the next change.
    void Work();

    bool IsMaximised() const { return m_maximised; }
    bool IsFullScreen() const { return m_fullScreen; }
    bool IsMinimised() const { return m_minimised; }

private:
    using Change = std::function<void()>;

    void Plan(const WindowManagerInput& input);
    void PlanUserAct(const UserAct& act);
    void Then(Change change) { m_changes.push_back(std::move(change)); }
    // The change that comes right after the one being made.
    void Next(Change change) { m_changes.push_front(std::move(change)); }
    // Each part of a state change, in the habit's order; the place told
    // where it is told. All at once, or each a change of its own.
    void PlanParts(const std::vector<WindowManagerHabits::Part>& order, const Change& state, const Change& frame,
                   const Change& geometry, bool tellsThePlace, bool atOnce = false);
    // Whether it gives the window back out of a state to another place than
    // the one it had, and so does so at once with the state's end: a place
    // given back later could not be told from the user's move.
    bool GivesBackAnotherPlace() const;

    void PlanShowing();
    // Publishes the frame, once the window manager has framed the window.
    void PlanPublishingTheFrame();
    void PlanMaximising();
    void PlanLeavingMaximised();
    void PlanFullScreen(bool keepTheSize, bool maximisedToo);
    void PlanLeavingFullScreen();
    void PlanScreenChange(Size screen);
    // Fits a maximised or full-screen window to the screen and work area.
    void FitTheState();

    // Where the client area is in the frame: the frame's borders in the
    // window tree, none while the window fills the screen; and the normal
    // state's.
    FrameBorders Offset() const;
    FrameBorders NormalOffset() const;
    // Where the client area is in the frame as the user sees it: without
    // the frame's shadow.
    FrameBorders SeenOffset() const;
    // Puts the frame's corner here, in the frame the window has now, and the
    // window at the size given; and tells the window where it is.
    void PlaceFrame(Point corner, Size client);
    void PutFrame(Point corner, Size client);
    // Puts the corner of the frame as the user sees it here.
    void PlaceSeenFrame(Point corner, Size client);
    // Where the window is in its frame window once that has lost its X
    // border of a pixel, part of the frame's borders (fluxbox's, for a full
    // screen).
    Point InTheFrameWindowWithoutItsBorder() const;
    void FitTheTile();
    void FitTheTile(const FrameBorders& offset);
    // The client area in the tile, in a frame of these borders.
    Rect InTheTile(const FrameBorders& offset) const;
    void TellPlace();
    // Takes the window's frame away, or gives it back.
    void Unframe();
    void Reframe();
    void Publish(const FrameBorders& borders);
    // The frame's corner, the window's size and the frame's borders, kept
    // to give back.
    void Save();
    StatesChanged States(bool maximisedOneWay, bool maximisedBothWays, bool fullScreen) const;
    bool Movable() const;

    const WindowManagerHabits m_habits;
    SimulatedXServer& m_server;
    // What it is to do, in order: each input, and work it left for later,
    // planned into changes when it comes to it.
    std::deque<Change> m_work;
    std::deque<Change> m_changes;

    // The work area it leaves to windows, and publishes where it does.
    Rect m_workArea;
    FrameBorders m_borders;
    bool m_framed = true;
    bool m_managed = false;
    bool m_minimised = false;
    bool m_maximised = false;
    bool m_fullScreen = false;
    // Until it has done all it does to show the window, or taken a move.
    bool m_placing = true;
    // Whether the user last moved the window through the window manager.
    bool m_movedThroughItself = false;
    struct Saved
    {
        Point corner;
        Size client;
        FrameBorders borders;
    };
    std::optional<Saved> m_saved;
};
