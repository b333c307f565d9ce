#include "toolkit.h"

#include <wx/app.h>
#include <wx/init.h>

Toolkit::Toolkit()
{
    wxApp::SetInstance(new wxApp());
    // The host's own name alone: no argument of the test runner's is the
    // toolkit's to read.
    char name[] = "velmora-host";
    char* arguments[] = {name, nullptr};
    int count = 1;
    m_started = wxEntryStart(count, arguments);
}

Toolkit::~Toolkit()
{
    if (m_started)
        wxEntryCleanup();
}
