#pragma once

class SphereCanvas;
class SphereFrame;

// Runs the toolkit and the program's own window inside a benchmark, up to
// the point where the canvas has drawn its first frame, and then leaves the
// main loop idle so that nothing but the benchmark draws.
class CanvasHost
{
public:
    CanvasHost();
    ~CanvasHost();
    CanvasHost(const CanvasHost&) = delete;
    CanvasHost& operator=(const CanvasHost&) = delete;

    // Null when the toolkit or the window could not be brought up.
    SphereCanvas* Canvas() const { return m_canvas; }

    // Steps the draw mode with the space bar, as a user would, until it is `mode`.
    void SelectDrawMode(int mode);

private:
    bool m_started = false;
    SphereFrame* m_frame = nullptr;
    SphereCanvas* m_canvas = nullptr;
};
