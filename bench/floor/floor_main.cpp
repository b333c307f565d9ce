// The cost floor of the program's picture: the ball drawn by the canvas's own
// drawing code, frame for frame as the canvas draws it, on a bare GLX
// window, redrawn by a 10 ms timer that, like a GLib timeout, is re-armed
// from the moment it fires. Nothing else runs, so what this costs is what
// the picture itself costs on this machine.
#include "glx_window.h"

#include "app/window_constants.h"
#include "canvas/draw_mode.h"
#include "canvas/sphere_drawing.h"
#include "canvas/turn.h"
#include "canvas/vertex_table.h"

#include <GL/gl.h>
#include <poll.h>

#include <chrono>

namespace
{

using Clock = std::chrono::steady_clock;

// The program's canvas is its window's client area: the whole window where
// no window manager adds decorations, as under the bench's bare X server.
constexpr int WIDTH = WINDOW_SIZE.width;
constexpr int HEIGHT = WINDOW_SIZE.height;

// Rounded up to whole milliseconds, as GLib's main loop rounds its poll.
int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

} // namespace

int main()
{
    GlxWindow window("Velmora floor", WIDTH, HEIGHT);
    if (!window.IsOK())
        return 1;

    SetUpBallView();
    VertexTable vertices;
    FillVertexTable(vertices);

    int turnDegrees = INITIAL_TURN_DEGREES;
    bool shown = false;
    pollfd connection{window.ConnectionFd(), POLLIN, 0};
    Clock::time_point nextTick = Clock::now() + REDRAW_INTERVAL;
    for (;;)
    {
        const WindowEvents events = window.DispatchEvents();
        if (events.closeRequested)
            break;
        const Clock::time_point now = Clock::now();
        const bool ticked = now >= nextTick;
        if (ticked)
            nextTick = now + REDRAW_INTERVAL;
        // Like the program, draw nothing before the window is on screen, and
        // draw the first frame as soon as it is, without waiting for a tick.
        shown = shown || events.exposed;
        if ((ticked && shown) || events.exposed)
        {
            // As the canvas does each frame, viewport included.
            glViewport(0, 0, WIDTH, HEIGHT);
            turnDegrees = NextTurnDegrees(turnDegrees);
            DrawBall(vertices, DRAW_LINE_STRIP, turnDegrees);
            window.SwapBuffers();
        }
        poll(&connection, 1, MillisecondsUntil(nextTick));
    }
    return 0;
}
