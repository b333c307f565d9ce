/*
 * Starts wxWidgets by hand, without wxEntry's main loop, and pumps events only until the canvas
 * reports its GL set up or the time runs out. On a timeout m_canvas stays null while the frame
 * still exists, so the destructor goes by m_started and m_frame, not by the canvas.
 */
#include "canvas_host.h"

#include "app/sphere_frame.h"
#include "canvas/sphere_canvas.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <chrono>

namespace
{

constexpr std::chrono::seconds FIRST_FRAME_TIMEOUT(20);

class HostApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

} // namespace

CanvasHost::CanvasHost()
{
    // The instance has to be set before wxEntryStart, which otherwise creates an application
    // object of its own.
    wxApp::SetInstance(new HostApp);
    char name[] = "velmora-micro";
    char* arguments[] = {name, nullptr};
    int count = 1;
    m_started = wxEntryStart(count, arguments) && wxTheApp->CallOnInit();
    if (!m_started)
        return;

    m_frame = new SphereFrame();
    m_frame->Show(true);

    wxGUIEventLoop loop;
    // Makes this loop the active one until the constructor returns, then puts the previous one
    // back.
    wxEventLoopActivator activate(&loop);
    const auto deadline = std::chrono::steady_clock::now() + FIRST_FRAME_TIMEOUT;
    // Each dispatch waits at most 50 ms, so the deadline is still checked when no events arrive.
    while (!m_frame->GetCanvas()->IsGLInitialised() && std::chrono::steady_clock::now() < deadline)
        loop.DispatchTimeout(50);
    if (m_frame->GetCanvas()->IsGLInitialised())
        m_canvas = m_frame->GetCanvas();
}

CanvasHost::~CanvasHost()
{
    if (!m_started)
        return;
    if (m_frame)
        m_frame->Destroy();
    wxEntryCleanup();
}

void CanvasHost::SelectDrawMode(int mode)
{
    // Needs a non-null canvas and a mode that the space bar can reach, as nothing else ends the
    // loop. ProcessEvent handles the key before it returns, so the next test already sees its
    // effect.
    while (m_canvas->GetDrawMode() != mode)
    {
        wxKeyEvent space(wxEVT_CHAR);
        space.m_keyCode = WXK_SPACE;
        space.SetEventObject(m_canvas);
        m_canvas->GetEventHandler()->ProcessEvent(space);
    }
}
