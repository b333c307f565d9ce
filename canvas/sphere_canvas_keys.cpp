/*
 * Steps the canvas's draw mode on at each space and passes other characters on unhandled.
 */
#include "draw_mode.h"
#include "sphere_canvas.h"

wxBEGIN_EVENT_TABLE(SphereCanvas, wxGLCanvas)
    EVT_CHAR(SphereCanvas::OnChar)
wxEND_EVENT_TABLE()

void SphereCanvas::OnChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_SPACE)
    {
        event.Skip();
        return;
    }
    m_drawMode = NextDrawMode(m_drawMode);
}
