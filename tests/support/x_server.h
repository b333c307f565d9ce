#pragma once

#include "child_process.h"

#include "app/placement/geometry.h"

#include <memory>
#include <string>
#include <vector>

// An Xvfb server of 1024 x 768 at 24 bits, or of the size asked for. It
// picks its display number itself, so that tests never collide with each
// other or with a desktop. Its size at start is the largest RandR can give
// its screen later.
class XServer
{
public:
    explicit XServer(const std::vector<std::string>& extraArguments = {}, Size size = {WIDTH, HEIGHT});

    const std::string& Display() const { return m_display; }
    ChildProcess& Process() { return *m_process; }

    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;

private:
    std::unique_ptr<ChildProcess> m_process;
    std::string m_display;
};

// The first line a child writes to a pipe of its own, as Xvfb writes its
// display number and dbus-daemon its address once they accept clients;
// empty if none comes within ten seconds. Closes the pipe.
std::string FirstLineFrom(int descriptor);
