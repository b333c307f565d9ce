#pragma once

#include "image.h"

#include "canvas/sphere_canvas.h"

#include <wx/frame.h>

#include <functional>

// The canvas the program's window has under openbox: the client area it
// leaves inside the 300 x 300 frame, below a caption 20 pixels high, within
// borders of one. Not square, so that whatever depends on the canvas's
// shape shows.
inline const wxSize CANVAS_UNDER_OPENBOX(298, 279);

// A bare frame holding one sphere canvas, in a process where the toolkit
// runs. It has no redraw timer and never renders by itself, so a test or a
// benchmark decides exactly which frames are drawn.
class CanvasHost
{
public:
    explicit CanvasHost(const wxSize& canvasSize = CANVAS_UNDER_OPENBOX, bool show = true);
    ~CanvasHost();

    CanvasHost(const CanvasHost&) = delete;
    CanvasHost& operator=(const CanvasHost&) = delete;

    SphereCanvas& Canvas() { return *m_canvas; }
    wxFrame& Frame() { return *m_frame; }

    void Show();
    void Render(int frames = 1);
    // Delivers a character event to the canvas as the toolkit would; returns
    // whether the canvas handled it.
    bool SendChar(int keyCode, int modifiers = 0);
    // Presses the space bar until the canvas is in the draw mode, if it gets there.
    void SelectDrawMode(int drawMode);

    // What the canvas shows on the screen now.
    Image CaptureScreen();

private:
    wxFrame* m_frame;
    SphereCanvas* m_canvas;
};

// Runs the toolkit's events until the condition holds or ten seconds pass.
bool ProcessEventsUntil(const std::function<bool()>& condition);
