#include "icon_resource.h"

#ifdef __WXMSW__

wxIconBundle LoadIconResource(const wxString& name)
{
    return wxIconBundle(name, nullptr);
}

#else

#include "icon_registry.h"

#include <wx/imagbmp.h>
#include <wx/mstream.h>

// The group's .ico is decoded by the library's own reader, quietly, and
// without the program's image handlers being registered.
wxIconBundle LoadIconResource(const wxString& name)
{
    wxIconBundle icons;
    const IconGroupBytes group = FindIconGroup(name);
    if (!group.data)
        return icons;

    wxMemoryInputStream stream(group.data, group.size);
    wxICOHandler reader;
    const int count = reader.GetImageCount(stream);
    for (int index = 0; index < count; ++index)
    {
        wxImage image;
        stream.SeekI(0);
        if (!reader.LoadFile(&image, stream, false, index))
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(image));
        icons.AddIcon(icon);
    }
    return icons;
}

#endif
