#include "icon_resource.h"

wxIconBundle LoadIconResource(const wxString& name)
{
#ifdef __WXMSW__
    return wxIconBundle(name, nullptr);
#else
    wxUnusedVar(name);
    return wxIconBundle();
#endif
}
