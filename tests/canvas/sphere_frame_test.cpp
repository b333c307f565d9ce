#include "canvas_host.h"

#include "app/sphere_frame.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Sees each paint of the frame before the frame's own handler does.
class PaintCounter : public wxEvtHandler
{
public:
    PaintCounter() { Bind(wxEVT_PAINT, &PaintCounter::OnPaint, this); }

    int paints = 0;

private:
    void OnPaint(wxPaintEvent& event)
    {
        ++paints;
        event.Skip();
    }
};

int TurnOfLastFrame()
{
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const double degrees = std::atan2(m[6], m[5]) * 180.0 / M_PI;
    return static_cast<int>(std::lround(degrees + 360.0)) % 360;
}

// The redraw timer's ticks and the window system's own paints all go through
// the frame's paint handler, and each paint draws exactly one frame: the
// ball's turn counts the paints, none skipped and none extra.
TEST(SphereFrame, DrawsOneFrameForEveryPaintOfTheWindow)
{
    SphereFrame* frame = new SphereFrame();
    PaintCounter counter;
    frame->PushEventHandler(&counter);
    frame->Show();

    EXPECT_TRUE(ProcessEventsUntil([&] { return counter.paints >= 60; }));
    ASSERT_TRUE(frame->GetCanvas()->IsGLInitialised());
    EXPECT_EQ(TurnOfLastFrame(), (counter.paints + 1) % 360);

    frame->Refresh();
    frame->Update();
    EXPECT_EQ(TurnOfLastFrame(), (counter.paints + 1) % 360);

    frame->PopEventHandler();
    frame->Destroy();
    wxTheApp->Yield(true);
}

} // namespace
