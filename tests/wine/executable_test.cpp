#include "support/file_bytes.h"
#include "support/ico_directory.h"
#include "support/promises.h"
#include "support/temporary_directory.h"
#include "support/tool_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace
{

const std::filesystem::path SOURCE = VELMORA_SOURCE_DIR;
const std::string EXE = std::string(VELMORA_WINDOWS_BUILD) + "/velmora.exe";

// DLLs that every 64-bit Windows has in its system directory.
const std::set<std::string> WINDOWS_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",   "glu32.dll",    "imm32.dll",
    "kernel32.dll", "msvcrt.dll",   "ole32.dll",    "oleacc.dll",  "oleaut32.dll", "opengl32.dll",
    "rpcrt4.dll",   "shell32.dll",  "shlwapi.dll",  "user32.dll",  "uxtheme.dll",  "version.dll",
    "winmm.dll",    "winspool.drv", "ws2_32.dll",
};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(Executable, IsAGuiProgramThatNeedsOnlyWindowsOwnDlls)
{
    const std::string headers = ToolOutput({MINGW_OBJDUMP, "-p", EXE});
    EXPECT_TRUE(std::regex_search(headers, std::regex(R"(Subsystem\s+00000002\s+\(Windows GUI\))")));

    std::set<std::string> imported;
    const std::regex dllName(R"(DLL Name: (\S+))");
    for (auto match = std::sregex_iterator(headers.begin(), headers.end(), dllName); match != std::sregex_iterator();
         ++match)
        imported.insert(Lower((*match)[1]));
    EXPECT_TRUE(imported.count("kernel32.dll")) << "objdump found no imports";
    for (const std::string& dll : imported)
        EXPECT_TRUE(WINDOWS_DLLS.count(dll)) << "imports " << dll;
}

// wrestool rebuilds an .ico file from an icon group and its images: header,
// one 16-byte entry per image, then the images, and some zeros after them.
TEST(Executable, HoldsTheIconGroupVLMWithItsThreeImagesAsInResources)
{
    const std::string ico = ToolOutput({WRESTOOL, "--extract", "--type=group_icon", "--name=VLM", EXE});
    const IcoDirectory directory = ReadIcoDirectory(ico);
    EXPECT_EQ(directory.type, 1u) << "no icon group VLM";
    ASSERT_EQ(directory.entries.size(), std::size(promised::ICON_IMAGES)) << "images in the group";
    std::size_t end = 0;
    for (std::size_t i = 0; i < std::size(promised::ICON_IMAGES); ++i)
    {
        const IcoEntry& entry = directory.entries[i];
        const unsigned bits = promised::ICON_IMAGES[i].bitsPerPixel;
        end = std::max(end, entry.imageOffset + entry.imageSize);
        EXPECT_EQ(entry.width, static_cast<unsigned>(promised::ICON_IMAGES[i].size));
        EXPECT_EQ(entry.height, static_cast<unsigned>(promised::ICON_IMAGES[i].size));
        EXPECT_EQ(entry.bitsPerPixel, bits);
        const std::size_t bitmap = entry.imageOffset;
        ASSERT_LE(bitmap + 40, ico.size());
        EXPECT_EQ(LittleEndian(ico, bitmap + 14, 2), bits) << "in the image's own header";
    }
    ASSERT_LE(end, ico.size());
    EXPECT_TRUE(ico.substr(0, end) == FileBytes(SOURCE / "resources" / "vlm.ico"))
        << "the images differ from resources/vlm.ico";
}

// The shell shows an executable with the first icon group in its resources,
// and wxWidgets' standard resources bring icon groups of their own.
TEST(Executable, ShowsInTheShellWithTheIconGroupVLM)
{
    std::istringstream groups(ToolOutput({WRESTOOL, "--list", "--type=group_icon", EXE}));
    std::string first;
    std::getline(groups, first);
    EXPECT_NE(first.find("--name='VLM'"), std::string::npos) << first;
}

// Without a manifest Windows gives the program the old common controls and
// scales its window up, blurred, on a display of more than 96 DPI.
TEST(Executable, HasAManifestForTheCommonControls6AndPerMonitorDpi)
{
    const std::string manifest = ToolOutput({WRESTOOL, "--extract", "--raw", "--type=24", "--name=1", EXE});
    EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"), std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos) << manifest;
}

// The version block that Explorer's file properties, the taskbar and Task
// Manager read, as windres reads it back from the executable: the program's
// name, the project's version and the licence's copyright line.
TEST(Executable, CarriesAVersionBlockWithTheProjectsNameVersionAndCopyright)
{
    const std::string resources = ToolOutput({MINGW_WINDRES, "--input", EXE, "--output-format", "rc"});
    std::map<std::string, std::string> values;
    const std::regex value(R"re(VALUE "([^"]+)", "([^"]*)")re");
    for (auto match = std::sregex_iterator(resources.begin(), resources.end(), value); match != std::sregex_iterator();
         ++match)
        values[(*match)[1]] = (*match)[2];

    const std::string version = VELMORA_VERSION;
    EXPECT_EQ(values["ProductName"], "Velmora");
    EXPECT_EQ(values["FileDescription"], "Velmora");
    EXPECT_EQ(values["OriginalFilename"], "velmora.exe");
    EXPECT_EQ(values["FileVersion"], version);
    EXPECT_EQ(values["ProductVersion"], version);
    std::smatch copyright;
    const std::string licence = FileBytes(SOURCE / "LICENSE");
    ASSERT_TRUE(std::regex_search(licence, copyright, std::regex("Copyright \\(c\\) [^\n]+")));
    EXPECT_EQ(values["LegalCopyright"], copyright.str());

    // The numbers Windows compares when one version of the file replaces another.
    std::string numbers = version + ".0";
    std::replace(numbers.begin(), numbers.end(), '.', ',');
    std::string fileVersion;
    std::smatch found;
    if (std::regex_search(resources, found, std::regex(R"(FILEVERSION ([0-9, ]+))")))
        fileVersion = found[1];
    fileVersion.erase(std::remove(fileVersion.begin(), fileVersion.end(), ' '), fileVersion.end());
    EXPECT_EQ(fileVersion, numbers);
}

} // namespace
