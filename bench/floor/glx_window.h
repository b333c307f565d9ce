#pragma once

#include <GL/glx.h>

// A bare top-level X window with a current GLX context: RGBA, double
// buffered, with a depth buffer, as the program's canvas asks for. It sets
// its own process id and accepts the window manager's close request, so that
// the bench runner can find it and end it the way it ends the program.
struct WindowEvents
{
    bool closeRequested = false;
    bool exposed = false;
};

class GlxWindow
{
public:
    GlxWindow(const char* title, int width, int height);
    ~GlxWindow();
    GlxWindow(const GlxWindow&) = delete;
    GlxWindow& operator=(const GlxWindow&) = delete;

    bool IsOK() const { return m_context != nullptr; }
    int ConnectionFd() const;

    // Takes every queued event off the connection.
    WindowEvents DispatchEvents();
    void SwapBuffers();

private:
    Display* m_display = nullptr;
    Window m_window = 0;
    GLXContext m_context = nullptr;
    Atom m_deleteWindow = 0;
};
