#pragma once

#include "support/canvas_host.h"
#include "support/promises.h"

#include "app/sphere_frame.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>

// Sees each paint and each erase request of a window before the window's
// own handlers do.
class PaintCounter : public wxEvtHandler
{
public:
    PaintCounter()
    {
        Bind(wxEVT_PAINT, &PaintCounter::OnPaint, this);
        Bind(wxEVT_ERASE_BACKGROUND, &PaintCounter::OnErase, this);
    }

    int paints = 0;
    int erases = 0;

private:
    void OnPaint(wxPaintEvent& event)
    {
        ++paints;
        event.Skip();
    }
    void OnErase(wxEraseEvent& event)
    {
        ++erases;
        event.Skip();
    }
};

// The turn of the last frame drawn in the current context, in whole degrees.
inline int TurnOfLastFrame()
{
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const double degrees = std::atan2(m[6], m[5]) * 180.0 / M_PI;
    return static_cast<int>(std::lround(degrees + 360.0)) % 360;
}

// The program's own window, shown on the test's X server, with its paints
// counted. The test delivers ticks itself and runs the idle time after
// them, so that it knows exactly which frames are asked for.
class ShownSphereFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        frame->PushEventHandler(&counter);
        frame->Show();
        ASSERT_TRUE(ProcessEventsUntil([&] { return frame->GetCanvas()->IsGLInitialised(); }));
    }

    void TearDown() override
    {
        frame->PopEventHandler();
        frame->Destroy();
        wxTheApp->Yield(true);
    }

    // A tick, delivered the way the redraw timer delivers it when it expires.
    void Tick() { tick.Notify(); }
    // The idle time that follows when the main loop has nothing more urgent to do.
    void Idle() { wxTheApp->ProcessIdle(); }

    // Delivers ticks one at a time, each followed by the idle time. Each tick
    // must get exactly one frame, turned one step on from the frame before.
    void ExpectOneFramePerTick(int ticks)
    {
        for (int n = 0; n < ticks; ++n)
        {
            SCOPED_TRACE(testing::Message() << "tick " << n);
            const int paints = counter.paints;
            const int turn = TurnOfLastFrame();
            Tick();
            Idle();
            ASSERT_EQ(counter.paints, paints + 1) << "the tick did not get exactly one frame";
            ASSERT_EQ(TurnOfLastFrame(), (turn + promised::TURN_DEGREES_PER_FRAME) % 360)
                << "the paint did not render exactly one frame";
        }
    }

    SphereFrame* frame = new SphereFrame();
    PaintCounter counter;

private:
    wxTimer tick{frame, ID_REDRAW_TIMER};
};
