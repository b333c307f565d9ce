#include "x_connection.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace
{

// Xlib has one error handler for the whole process.
std::vector<Display*> testConnections;
XErrorHandler previousHandler = nullptr;

int IgnoreErrorsOnTestConnections(Display* display, XErrorEvent* error)
{
    if (std::find(testConnections.begin(), testConnections.end(), display) != testConnections.end())
        return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

} // namespace

XConnection::XConnection(const std::string& display)
    : m_display(XOpenDisplay(display.c_str()))
{
    if (!m_display)
        throw std::runtime_error("cannot open display " + display);
    if (testConnections.empty())
        previousHandler = XSetErrorHandler(IgnoreErrorsOnTestConnections);
    testConnections.push_back(m_display);
}

XConnection::~XConnection()
{
    // Closing flushes what is still queued, and its errors are ignored too.
    XCloseDisplay(m_display);
    testConnections.erase(std::find(testConnections.begin(), testConnections.end(), m_display));
    if (testConnections.empty())
        XSetErrorHandler(previousHandler);
}
