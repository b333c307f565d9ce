/*
 * Runs a command with its output sent to files in a temporary directory, then reads them back
 * before the directory goes.
 */
#include "tool_output.h"

#include "child_process.h"
#include "file_bytes.h"
#include "temporary_directory.h"

#include <stdexcept>

namespace
{

std::optional<int> RunToEnd(const std::vector<std::string>& command, const std::string& output,
                            const std::string& errors)
{
    ChildProcess::Options options;
    options.standardOutput = output;
    options.standardError = errors;
    ChildProcess tool(command, options);
    return tool.WaitForExit(std::chrono::seconds(60));
}

} // namespace

ToolRun RunTool(const std::vector<std::string>& command)
{
    TemporaryDirectory files;
    const std::string report = (files.Path() / "report").string();
    // One path for both streams puts them in a single report.
    const std::optional<int> status = RunToEnd(command, report, report);
    return {status, FileBytes(report)};
}

std::string ToolOutput(const std::vector<std::string>& command)
{
    TemporaryDirectory files;
    const std::string output = (files.Path() / "output").string();
    const std::string errors = (files.Path() / "errors").string();
    // An empty optional differs from 0, so a tool still running after the minute throws as well.
    if (RunToEnd(command, output, errors) != 0)
        throw std::runtime_error(command.front() + " failed: " + FileBytes(errors));
    return FileBytes(output);
}
