/*
 * Starts a private dbus-daemon from a configuration written for it and learns its address through
 * a pipe.
 */
#include "session_bus.h"

#include "x_server.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace
{

constexpr const char* CONFIGURATION = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=@DIRECTORY@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

SessionBus::SessionBus(const std::filesystem::path& directory)
{
    const std::filesystem::path configuration = directory / "bus.conf";
    std::string text = CONFIGURATION;
    text.replace(text.find("@DIRECTORY@"), std::string("@DIRECTORY@").size(), directory.string());
    // The temporary stream closes at the end of the statement, so the file is written out before
    // the daemon starts.
    std::ofstream(configuration) << text;

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    m_process = std::make_unique<ChildProcess>(std::vector<std::string>{
        "dbus-daemon", "--nofork", "--config-file=" + configuration.string(),
        "--print-address=" + std::to_string(pipeEnds[1])});
    // While this copy of the write end stayed open, a read would not meet end of file if the
    // daemon died without printing an address.
    close(pipeEnds[1]);
    m_address = FirstLineFrom(pipeEnds[0]);
    if (m_address.empty())
        throw std::runtime_error("dbus-daemon did not start");
}
