#pragma once

#include <wx/string.h>

#include <cstddef>

// Where the platform has no resource section, an icon group is the bytes of
// an .ico file compiled into the program. A static IconGroupRegistration in
// the program's own sources makes it known under its name. A program built
// without it simply finds no group of that name.
struct IconGroupBytes
{
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

class IconGroupRegistration
{
public:
    IconGroupRegistration(const char* name, const unsigned char* data, std::size_t size);
};

// The bytes registered under the name; no data when there are none.
IconGroupBytes FindIconGroup(const wxString& name);
