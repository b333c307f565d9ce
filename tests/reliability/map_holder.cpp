#include "map_holder.h"

#include <X11/Xlib.h>

#include <stdexcept>

MapHolder::MapHolder(const std::string& display)
    : m_display(XOpenDisplay(display.c_str()))
{
    if (!m_display)
        throw std::runtime_error("cannot open display " + display);
    // Map and configure requests of top-level windows now come to us, and are never granted.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureRedirectMask);
    XSync(m_display, False);
}

MapHolder::~MapHolder()
{
    XCloseDisplay(m_display);
}
