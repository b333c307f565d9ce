/*
 * Sets up the image handlers before building the frame, then centres and shows it.
 */
#include "sphere_app.h"

#include "sphere_frame.h"

#include <wx/image.h>

bool SphereApp::OnInit()
{
    wxDISABLE_ASSERTS_IN_RELEASE_BUILD();
    wxInitAllImageHandlers();

    SphereFrame* frame = new SphereFrame();
    frame->Centre(wxBOTH);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}
