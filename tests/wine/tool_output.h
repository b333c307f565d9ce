#pragma once

#include <string>
#include <vector>

// What a command line tool writes to its standard output, once it has ended
// with status 0; throws std::runtime_error otherwise.
std::string ToolOutput(const std::vector<std::string>& command);
