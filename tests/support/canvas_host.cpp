/*
 * Drives a sphere canvas inside the test's own process. Frames are drawn and keys delivered by
 * direct calls, while showing and destroying the window need the toolkit's events, which run only
 * while something here yields. Captures go through the X server, so they give what is on the
 * screen.
 */
#include "canvas_host.h"

#include "poll.h"
#include "promises.h"
#include "x_capture.h"
#include "x_connection.h"

#include <wx/app.h>

bool ProcessEventsUntil(const std::function<bool()>& condition)
{
    return PollUntil([&] {
        // True makes a yield within a yield return quietly instead of raising an assertion.
        wxTheApp->Yield(true);
        return condition();
    });
}

CanvasHost::CanvasHost(const wxSize& canvasSize, bool show)
    : m_frame(new wxFrame(nullptr, wxID_ANY, "canvas host"))
    , m_canvas(new SphereCanvas(m_frame, canvasSize))
{
    m_frame->SetClientSize(canvasSize);
    if (show)
        Show();
}

CanvasHost::~CanvasHost()
{
    // Destroy only puts a top-level window on the list of those to delete, and the yield lets the
    // toolkit get to it. The canvas goes with its parent frame.
    m_frame->Destroy();
    wxTheApp->Yield(true);
}

void CanvasHost::Show()
{
    m_frame->Show();
    // The outcome is dropped: after a timeout this returns with the canvas still hidden.
    ProcessEventsUntil([this] { return m_canvas->IsShownOnScreen(); });
}

void CanvasHost::Render(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        m_canvas->Render();
}

// Handed straight to the canvas's handlers, so the window needs no keyboard focus.
bool CanvasHost::SendChar(int keyCode, int modifiers)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = keyCode;
    event.m_uniChar = static_cast<wxChar>(keyCode);
    event.SetEventObject(m_canvas);
    event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.m_altDown = (modifiers & wxMOD_ALT) != 0;
    return m_canvas->ProcessWindowEvent(event);
}

void CanvasHost::SelectDrawMode(int drawMode)
{
    // A press for each mode goes round the whole cycle.
    for (int presses = 0; presses < promised::DRAW_MODE_CYCLE_LENGTH && m_canvas->GetDrawMode() != drawMode;
         ++presses)
        SendChar(WXK_SPACE);
}

Image CanvasHost::CaptureScreen()
{
    // A connection of its own, whose errors go unseen by the toolkit's.
    XConnection connection(wxGetenv("DISPLAY"));
    const wxSize size = m_canvas->GetClientSize();
    return CaptureArea(connection, m_canvas->GetXWindow(), {0, 0, size.x, size.y}).value_or(Image());
}
