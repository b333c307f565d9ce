/*
 * Reads one process's figures from its /proc entry, giving -1 when that entry cannot be opened.
 */
#include "process_usage.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

int OpenDescriptors(pid_t pid)
{
    std::error_code error;
    std::filesystem::directory_iterator entries("/proc/" + std::to_string(pid) + "/fd", error);
    if (error)
        return -1;
    int count = 0;
    for (auto entry = begin(entries); entry != end(entries); entry.increment(error))
        ++count;
    return count;
}
