#include "support/canvas_host.h"

#include "app/sphere_frame.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Sees each paint and each erase request of the frame before the frame's own
// handlers do.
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
int TurnOfLastFrame()
{
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const double degrees = std::atan2(m[6], m[5]) * 180.0 / M_PI;
    return static_cast<int>(std::lround(degrees + 360.0)) % 360;
}

// The program's own window, shown on the test's X server.
class SphereFrameTest : public testing::Test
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

    SphereFrame* frame = new SphereFrame();
    PaintCounter counter;
    // Delivers a tick the way the redraw timer does when it expires, at a
    // moment the test chooses.
    wxTimer tick{frame, ID_REDRAW_TIMER};
};

TEST_F(SphereFrameTest, TheRedrawTimerRunsContinuouslyEveryTenMilliseconds)
{
    const wxTimer& timer = frame->GetRedrawTimer();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.GetInterval(), 10);
    EXPECT_FALSE(timer.IsOneShot());
    EXPECT_EQ(timer.GetId(), ID_REDRAW_TIMER);
    EXPECT_EQ(timer.GetOwner(), frame);
}

// A tick has its repaint served before it returns, rather than left to the
// toolkit's frame clock, and that repaint renders exactly one frame without
// any erase request. A tick right after one that outlasted the redraw
// interval draws nothing, so of two ticks in a row at least one draws.
TEST_F(SphereFrameTest, EveryTickPaintsAndRendersOneFrameBeforeItReturnsWithoutErasing)
{
    for (int n = 0; n < 20; ++n)
    {
        SCOPED_TRACE(testing::Message() << "tick " << n);
        const int paints = counter.paints;
        const int turn = TurnOfLastFrame();
        tick.Notify();
        if (counter.paints == paints)
            tick.Notify();
        ASSERT_EQ(counter.paints, paints + 1) << "the tick's repaint waits for the toolkit";
        ASSERT_EQ(TurnOfLastFrame(), (turn + 1) % 360) << "the paint did not render exactly one frame";
    }
    EXPECT_EQ(counter.erases, 0);
}

// The redraw timer's ticks and the window system's own paints all go through
// the frame's paint handler, and each paint draws exactly one frame: the
// ball's turn counts the paints, none skipped and none extra.
TEST_F(SphereFrameTest, DrawsOneFrameForEveryPaintOfTheWindow)
{
    EXPECT_TRUE(ProcessEventsUntil([&] { return counter.paints >= 60; }));
    EXPECT_EQ(TurnOfLastFrame(), (counter.paints + 1) % 360);
    EXPECT_EQ(counter.erases, 0);
}

// Counts the ticks of a timer of the test's own.
class TickCounter : public wxEvtHandler
{
public:
    TickCounter() { Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ++ticks; }); }

    int ticks = 0;
};

// Once the frame is gone, its redraw timer must not tick into the freed
// window: the sanitizer build reports any such tick, and without it the
// tick calls into freed memory.
TEST(SphereFrameLifetime, NoTickReachesTheFrameAfterItIsDestroyed)
{
    SphereFrame* frame = new SphereFrame();
    frame->Show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return frame->GetCanvas()->IsGLInitialised(); }));
    bool destroyed = false;
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        destroyed = event.GetEventObject() == frame;
        event.Skip();
    });
    frame->Destroy();
    ASSERT_TRUE(ProcessEventsUntil([&] { return destroyed; }));

    // A timer of the same interval, started later, ticks no earlier.
    TickCounter counter;
    wxTimer timer(&counter);
    timer.Start(10);
    EXPECT_TRUE(ProcessEventsUntil([&] { return counter.ticks >= 5; }));
}

} // namespace
