#pragma once

#include "built_program.h"
#include "desktop_test.h"

// The program as this build makes it, on a desktop of the test's own.
class VelmoraTest : public DesktopTest
{
private:
    std::unique_ptr<ChildProcess> StartOnDesktop(const std::vector<std::string>& arguments,
                                                 ChildProcess::Options options) override
    {
        return StartBuiltProgram(arguments, options);
    }
};
