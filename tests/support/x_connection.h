#pragma once

#include <string>

struct _XDisplay;

// A test's own connection to an X server. Errors on it are ignored, such as
// a request about a window that has just gone. That happens all the time
// while a program starts or ends, and a test checks outcomes, not every
// request. Errors on the process's other connections still go to the handler
// that was in place before: the toolkit's connection, say, in a process that
// hosts the program's windows. That handler is back once the last test
// connection is closed.
class XConnection
{
public:
    explicit XConnection(const std::string& display);
    ~XConnection();

    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // For Xlib's calls.
    _XDisplay* Get() const { return m_display; }

private:
    _XDisplay* m_display;
};
