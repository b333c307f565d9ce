/*
 * Starts Xvfb as a child process and learns its display number through a pipe: the constructor
 * passes the write end's descriptor number on the command line, then blocks in FirstLineFrom until
 * a newline, end of file or a timeout.
 */
#include "x_server.h"

#include <poll.h>
#include <stdexcept>
#include <unistd.h>

std::string FirstLineFrom(int descriptor)
{
    std::string line;
    pollfd ready{descriptor, POLLIN, 0};
    // The ten seconds start afresh for each byte.
    while (::poll(&ready, 1, 10000) == 1)
    {
        char c;
        if (read(descriptor, &c, 1) != 1 || c == '\n')
            break;
        line += c;
    }
    close(descriptor);
    return line;
}

XServer::XServer(const std::vector<std::string>& extraArguments, Size size)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");

    std::vector<std::string> arguments{"Xvfb",
                                       "-displayfd",
                                       std::to_string(pipeEnds[1]),
                                       "-screen",
                                       "0",
                                       std::to_string(size.width) + "x" + std::to_string(size.height) + "x24",
                                       "-nolisten",
                                       "tcp"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    m_process = std::make_unique<ChildProcess>(arguments);
    // While this process kept its own write end open, an Xvfb that exits early would cause no end
    // of file, only the full timeout.
    close(pipeEnds[1]);
    const std::string number = FirstLineFrom(pipeEnds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    m_display = ":" + number;
}
