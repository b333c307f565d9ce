#pragma once

#include <wx/iconbndl.h>

// The icon group built into the program under the given name. It is empty
// when there is no such group, so that a window keeps the platform's default
// icon.
wxIconBundle LoadIconResource(const wxString& name);
