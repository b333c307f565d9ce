#pragma once

#include "support/x_connection.h"

#include "app/placement/geometry.h"

#include <map>
#include <string>
#include <vector>

// Xlib's own headers stay inside the sources (see x_client.h).
using Window = unsigned long;
union _XEvent;

// What a window manager changes of a window it makes fill the screen, or
// gives back: its place and size, its state (_NET_WM_STATE) and the frame
// it publishes (_NET_FRAME_EXTENTS).
enum class StatePart
{
    Geometry,
    State,
    Frame,
};

// A window manager that the test plays itself, through Xlib, on its own
// connection to the test's X server. It says that it publishes the frames it
// puts around windows, and their full-screen state. It frames each window it
// maps in a window of its own. It does exactly what the test tells it, in the
// order the test gives, in the same thread as the toolkit. It has no event
// loop: Serve() handles what the program has asked of it so far.
class PlayedWindowManager
{
public:
    // Announces itself on the display's root window before any program
    // comes: GDK looks for a window manager once, and again only some
    // seconds after it found none.
    PlayedWindowManager(const std::string& display, const FrameBorders& frame);

    PlayedWindowManager(const PlayedWindowManager&) = delete;
    PlayedWindowManager& operator=(const PlayedWindowManager&) = delete;

    // Handles every request and message that has come: maps and frames a
    // window, moves and sizes it as asked, publishes its frame on request.
    void Serve();

    // Makes the window fill the screen, without a frame, or gives it back its
    // frame, place and size. All of it goes in one batch that reaches the
    // program whole, its parts in the given order. Last it tells the window
    // its place, as the conventions want of a window manager that moves a
    // window.
    void ChangeState(Window client, bool fullscreen, const std::vector<StatePart>& order);

    // The window's client area, in root coordinates, as the X server has it.
    Rect ClientArea(Window client);

private:
    struct Managed
    {
        Window frame;
        // The client area, in root coordinates, before the full screen.
        Rect normal;
        bool fullscreen;
    };

    unsigned long Intern(const std::string& name);
    void Announce();
    void OnMapRequest(const _XEvent& event);
    void OnConfigureRequest(const _XEvent& event);
    void OnClientMessage(const _XEvent& event);
    void OnDestroy(const _XEvent& event);
    void PublishFrame(Window client, const FrameBorders& borders);
    void SetFullScreenState(Window client, bool fullscreen);
    // Puts the frame and the client area in it.
    void Configure(Window client, const Rect& area, const FrameBorders& borders);
    // Tells the client where its area now is on the screen.
    void TellPlace(Window client, const Rect& area);
    // Both, as for every move and size the window manager makes itself.
    void Place(Window client, const Rect& area, const FrameBorders& borders);

    XConnection m_connection;
    _XDisplay* m_display;
    const FrameBorders m_frame;
    std::map<Window, Managed> m_managed;
};
