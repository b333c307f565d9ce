#include "icon_resource.h"

#ifdef __WXMSW__

#include <wx/msw/wrapwin.h>

wxIconBundle LoadIconResource(const wxString& name)
{
    // The library reports a group it cannot find with an error message box;
    // without one the window is to keep the platform's default icon quietly.
    if (!::FindResource(nullptr, name.t_str(), RT_GROUP_ICON))
        return wxIconBundle();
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
