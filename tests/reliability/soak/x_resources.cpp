/*
 * Asks the X server, over a connection of its own, how many resources of each type one client
 * holds. The window serves only to find that client, whose resource base the second query takes.
 * Without the extension or an owner the result is empty.
 */
#include "x_resources.h"

#include "support/x_connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>

namespace
{

// The resource base of the client whose identifiers include the window's.
XID OwnerOf(Display* display, XID window)
{
    int count = 0;
    XResClient* clients = nullptr;
    if (!XResQueryClients(display, &count, &clients))
        return 0;
    XID owner = 0;
    // A client's identifiers share its base and vary only in the mask's bits: with base 0x400000
    // and mask 0x1fffff, window 0x400007 gives 0x400000 once those bits are cleared.
    for (int i = 0; i < count; ++i)
        if ((window & ~clients[i].resource_mask) == clients[i].resource_base)
            owner = clients[i].resource_base;
    XFree(clients);
    return owner;
}

} // namespace

ResourceCounts ClientResources(const std::string& displayName, unsigned long window)
{
    const XConnection connection(displayName);
    Display* display = connection.Get();
    ResourceCounts counts;
    int event = 0;
    int error = 0;
    if (!XResQueryExtension(display, &event, &error))
        return counts;
    const XID owner = OwnerOf(display, window);
    int typeCount = 0;
    XResType* types = nullptr;
    if (!owner || !XResQueryClientResources(display, owner, &typeCount, &types))
        return counts;
    for (int i = 0; i < typeCount; ++i)
    {
        char* name = XGetAtomName(display, types[i].resource_type);
        if (name)
        {
            counts[name] = types[i].count;
            XFree(name);
        }
    }
    XFree(types);
    return counts;
}
