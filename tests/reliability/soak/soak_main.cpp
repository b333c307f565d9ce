#include "soak_duration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace
{

std::chrono::seconds duration(60);

} // namespace

std::chrono::seconds SoakDuration()
{
    return duration;
}

// velmora_soak [--seconds N] [gtest options]: the ten-minute soak of
// script/soak, or the minute of it that CTest runs.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--seconds") == 0 && std::atoi(argv[2]) >= 30)
        duration = std::chrono::seconds(std::atoi(argv[2]));
    else if (argc != 1)
    {
        std::cerr << "usage: velmora_soak [--seconds N], N at least 30\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
