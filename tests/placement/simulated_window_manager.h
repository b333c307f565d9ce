#pragma once

#include "user_acts.h"
#include "window_manager_habits.h"

#include "app/placement/placement.h"

#include <deque>
#include <optional>

// A window manager with the habits given, and the X server it runs on, for
// the program's one window; with the toolkit's event source, which tells
// the placement what happens as the program's own does: in the toolkit's
// pixels, the window manager's states read with every place and size, and
// the frame measured in the window tree with each until the window manager
// publishes one. What the program asks is carried out at once, and so is
// what the user does; what the window manager does in answer is told to the
// placement event by event, as the program's main loop would.
class SimulatedWindowManager
{
public:
    explicit SimulatedWindowManager(const WindowManagerHabits& habits);

    // The program shows its window, of this outer size in the toolkit's
    // pixels.
    void Show(Size outer);
    // What the program asks; the window manager answers once the program
    // has read all it was told before.
    void Carry(const PlacementAction& action);
    // A drag is told one step at a time: a UserDrags to each place on the way.
    void Do(const UserAct& act);

    // The next event the placement is told; nothing once the window manager
    // has done all it had to.
    std::optional<PlacementEvent> NextEvent();

    // As the X server has it now, in the screen's pixels: the client area,
    // and the frame's outer edge, or the client area where nothing frames
    // it in X.
    const Rect& Client() const { return m_client; }
    Rect Frame() const;
    bool IsOnScreen() const { return m_mapped && !m_minimised; }
    bool IsMaximised() const { return m_maximised; }
    bool IsFullScreen() const { return m_fullScreen; }
    // Whether the toolkit holds the window to its own size.
    bool IsSizeHeld() const { return m_sizeHeld; }

private:
    // What the window system has to tell, in the order it happened.
    enum class Happening
    {
        Shown,
        Configure,
        FrameExtents,
        Map,
        States,
        // The event source measuring the window tree, as it does after a
        // change of state.
        FrameTree,
    };
    struct Report
    {
        Happening happening;
        Rect client;
        FrameBorders extents;
    };
    // What the window manager does once the program has read all it was
    // told: sets the states it sets late, publishes the frame it publishes
    // late, answers what the program asked, and gives the size it gives
    // late.
    void CatchUp();
    void Answer(const PlacementAction& request);
    void Tell(Happening happening);
    void TellConfigure();
    // The frame as the window tree has it, and as the window manager
    // publishes it.
    FrameBorders TreeBorders() const;
    FrameBorders PublishedBorders() const;
    bool Publishes() const { return m_habits.publishes != WindowManagerHabits::Publishing::Never; }
    void MoveFrameTo(Point corner);
    void FitTheTile();
    // Keeps the window's place and size to give back when it leaves a
    // maximised or full-screen state.
    void Save();
    void GiveBackSaved();
    void Maximise();
    void FillTheScreen(bool keepTheSize);
    void RestoreFromMaximised();
    void RestoreFromFullScreen();
    // Takes the maximised and full-screen states away, at once or late.
    void ClearStates();
    // The window's place and size told once more, after all else the
    // window manager did for a change of state, where it does that.
    void TellLate();
    Rect InToolkitPixels(const Rect& r) const;
    FrameBorders InToolkitPixels(const FrameBorders& b) const;

    const WindowManagerHabits m_habits;
    Size m_outer{};
    Rect m_client{};
    FrameBorders m_borders;
    // Whether the window manager has taken the window in, and whether the
    // window has its frame: not while it fills the screen.
    bool m_managed = false;
    bool m_framed = true;
    bool m_mapped = false;
    bool m_minimised = false;
    bool m_maximised = false;
    bool m_fullScreen = false;
    // While the window manager is placing the window: until it has done
    // all it does to show it, or taken a move.
    bool m_placing = true;
    bool m_sizeHeld = true;
    // Where the frame was, and the client area's size, before the window
    // was maximised or made to fill the screen.
    struct Saved
    {
        Point frame;
        Size size;
    };
    std::optional<Saved> m_saved;
    // States the window manager sets only once the program has read the
    // place and size that go with them.
    std::optional<StateChanged> m_statesLater;
    // The size for a maximised state the window manager is yet to give.
    std::optional<Size> m_lateSize;
    // Whether the window manager is yet to publish the frame it gave back.
    bool m_publishLater = false;

    // The frame the window manager has published, as the window's
    // property holds it.
    FrameBorders m_extents{0, 0, 0, 0};
    std::deque<Report> m_reports;
    std::deque<PlacementAction> m_requests;
    // What the event source has told.
    StateChanged m_toldStates{false, false};
    bool m_toldPublished = false;
    std::optional<FrameBorders> m_toldMeasured;
};
