/*
 * Runs a command with both output streams going to temporary files, then returns the one or throws
 * with the other.
 */
#include "tool_output.h"

#include "install/file_bytes.h"
#include "support/child_process.h"
#include "support/temporary_directory.h"

#include <stdexcept>

std::string ToolOutput(const std::vector<std::string>& command)
{
    TemporaryDirectory files;
    ChildProcess::Options options;
    options.standardOutput = (files.Path() / "output").string();
    options.standardError = (files.Path() / "errors").string();
    ChildProcess tool(command, options);
    // An empty optional also differs from 0, so a missing status throws too.
    if (tool.WaitForExit(std::chrono::seconds(60)) != 0)
        throw std::runtime_error(command.front() + " failed: " + FileBytes(files.Path() / "errors"));
    return FileBytes(files.Path() / "output");
}
