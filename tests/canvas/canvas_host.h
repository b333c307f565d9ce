#pragma once

#include "canvas/sphere_canvas.h"
#include "support/image.h"

#include <wx/frame.h>

#include <functional>

// A bare frame holding one sphere canvas. It has no redraw timer and never
// renders by itself, so a test decides exactly which frames are drawn.
class CanvasHost
{
public:
    explicit CanvasHost(const wxSize& canvasSize = wxSize(298, 279), bool show = true);
    ~CanvasHost();

    SphereCanvas& Canvas() { return *m_canvas; }
    wxFrame& Frame() { return *m_frame; }

    void Show();
    void Render(int frames = 1);
    // Delivers a character event to the canvas as the toolkit would; returns
    // whether the canvas handled it.
    bool SendChar(int keyCode, int modifiers = 0);

    // What the canvas shows on the screen now.
    Image CaptureScreen();

private:
    wxFrame* m_frame;
    SphereCanvas* m_canvas;
};

// Runs the toolkit's events until the condition holds or ten seconds pass.
bool ProcessEventsUntil(const std::function<bool()>& condition);
