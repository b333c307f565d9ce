#include "sphere_canvas.h"

#include "ball_viewport.h"
#include "sphere_drawing.h"
#include "turn.h"

#include <GL/gl.h>

namespace
{

// Asked for explicitly: left to itself, wxGTK picks a visual without a
// depth buffer, and the ball's far side would show through its near side.
wxGLAttributes DisplayAttributes()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
    return attributes;
}

} // namespace

SphereCanvas::SphereCanvas(wxWindow* parent, const wxSize& size)
    : wxGLCanvas(parent, DisplayAttributes(), wxID_ANY, wxPoint(0, 0), size, 0, "GLCanvas")
    , m_turnDegrees(INITIAL_TURN_DEGREES)
{
    m_context = new wxGLContext(this);
    if (!m_context->IsOK())
    {
        delete m_context;
        m_context = nullptr;
    }
}

SphereCanvas::~SphereCanvas()
{
    delete m_context;
}

void SphereCanvas::Render()
{
    // GLX can bind a context only to a window that is on screen.
    if (!m_context || !IsShownOnScreen())
        return;

    SetCurrent(*m_context);
    if (!m_glInitialised)
    {
        InitGL();
        m_glInitialised = true;
    }

    // The canvas may have changed size since the context was first bound,
    // and need not be square: a frame's caption takes height from it, and a
    // tiling or full-screen window has the shape of its tile or screen.
    const wxSize drawable = ToPhys(GetClientSize());
    const BallViewport viewport = BallViewportIn(drawable.x, drawable.y);
    glViewport(viewport.x, viewport.y, viewport.side, viewport.side);

    m_turnDegrees = NextTurnDegrees(m_turnDegrees);
    DrawBall(m_vertices, m_drawMode, m_turnDegrees);
    SwapBuffers();
}

void SphereCanvas::InitGL()
{
    SetCurrent(*m_context);
    SetUpBallView();
    FillVertexTable(m_vertices);
}
