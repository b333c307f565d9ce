#include "map_holder.h"

#include <X11/Xlib.h>

MapHolder::MapHolder(const std::string& display)
    : m_connection(display)
{
    // Map and configure requests of top-level windows now come to us, and are never granted.
    Display* connection = m_connection.Get();
    XSelectInput(connection, DefaultRootWindow(connection), SubstructureRedirectMask);
    XSync(connection, False);
}
