#include "velmora.h"

#include "poll.h"

std::unique_ptr<ChildProcess> StartVelmora(const XServer& server, const std::vector<std::string>& arguments,
                                           ChildProcess::Options options)
{
    std::vector<std::string> command{VELMORA_EXECUTABLE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    options.environment["DISPLAY"] = server.Display();
    return std::make_unique<ChildProcess>(command, options);
}

std::optional<Window> WaitForMainWindow(XClient& client)
{
    std::optional<Window> window;
    PollUntil([&] { return (window = client.FindWindow("Velmora")).has_value(); });
    return window;
}

Image CaptureCanvas(XClient& client, Window window)
{
    return client.Capture(client.Geometry(window));
}
