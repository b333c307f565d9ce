/*
 * Finds the zip in the Windows build directory, lists and unpacks it with CMake's tar command, and
 * compares what it holds with the build and the sources.
 */
#include "support/file_bytes.h"
#include "support/temporary_directory.h"
#include "support/tool_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{

const std::filesystem::path BUILD = VELMORA_WINDOWS_BUILD;
const std::filesystem::path SOURCE = VELMORA_SOURCE_DIR;

// Returns the first .zip the iterator meets, in no fixed order, or an empty path when there is
// none, which the test asserts on before using it.
std::filesystem::path Package()
{
    for (const auto& entry : std::filesystem::directory_iterator(BUILD))
        if (entry.path().extension() == ".zip")
            return entry.path();
    return {};
}

TEST(Package, IsAZipOfTheProgramItsLicenceAndAReadme)
{
    const std::filesystem::path zip = Package();
    ASSERT_FALSE(zip.empty()) << "no .zip in " << BUILD;

    std::istringstream listing(ToolOutput({CMAKE_PROGRAM, "-E", "tar", "tf", zip.string()}));
    std::vector<std::string> files;
    for (std::string line; std::getline(listing, line);)
        if (!line.empty() && line.back() != '/')
            files.push_back(line);
    // The order within the archive does not matter. Sorting puts capitals before small letters, as
    // in the expected list.
    std::sort(files.begin(), files.end());
    const std::string top = zip.stem().string() + "/";
    EXPECT_EQ(files, (std::vector<std::string>{top + "LICENSE.txt", top + "README.txt", top + "velmora.exe"}));

    TemporaryDirectory unpacked;
    ToolOutput({CMAKE_PROGRAM, "-E", "chdir", unpacked.Path().string(), CMAKE_PROGRAM, "-E", "tar", "xf",
                zip.string()});
    // Compared inside EXPECT_TRUE, so that a mismatch does not print both executables.
    EXPECT_TRUE(FileBytes(unpacked.Path() / top / "velmora.exe") == FileBytes(BUILD / "velmora.exe"));
    EXPECT_EQ(FileBytes(unpacked.Path() / top / "LICENSE.txt"), FileBytes(SOURCE / "LICENSE"));
    EXPECT_NE(FileBytes(unpacked.Path() / top / "README.txt").find("velmora.exe"), std::string::npos);
}

} // namespace
