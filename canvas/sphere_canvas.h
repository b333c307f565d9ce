#pragma once

#include "vertex_table.h"

#include <wx/glcanvas.h>

// The OpenGL surface that fills the main window and shows the turning ball.
class SphereCanvas : public wxGLCanvas
{
public:
    SphereCanvas(wxWindow* parent, const wxSize& size);
    ~SphereCanvas() override;

    // Draws and presents one frame, turned one degree further than the last.
    void Render();

    bool IsGLInitialised() const { return m_glInitialised; }
    int GetDrawMode() const { return m_drawMode; }

private:
    void InitGL();
    void OnChar(wxKeyEvent& event);

    wxGLContext* m_context = nullptr;
    bool m_glInitialised = false;
    int m_drawMode = 0;
    int m_turnDegrees;
    VertexTable m_vertices;

    wxDECLARE_EVENT_TABLE();
};
