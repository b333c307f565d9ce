#pragma once

#include <optional>
#include <string>
#include <vector>

// A command line tool run to its end, for a minute at the most. It gives the
// tool's exit status, or nothing if the tool was still running. It also gives
// the tool's report: what it wrote to its standard output and its standard
// error, together, as a terminal shows them.
struct ToolRun
{
    std::optional<int> status;
    std::string report;
};

ToolRun RunTool(const std::vector<std::string>& command);

// What a tool writes to its standard output alone, once it has ended with
// status 0; throws std::runtime_error, with its standard error, otherwise.
std::string ToolOutput(const std::vector<std::string>& command);
