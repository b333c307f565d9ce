#include "file_bytes.h"
#include "temporary_directory.h"

#include "support/velmora.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

const fs::path RESOURCES = VELMORA_RESOURCES_DIR;
const std::string APP_ID = "org.velmora.velmora";

// Runs a command to its end; its exit status, and its output and errors together.
std::pair<std::optional<int>, std::string> RunToEnd(const std::vector<std::string>& command)
{
    TemporaryDirectory files;
    ChildProcess::Options options;
    options.standardOutput = (files.Path() / "output").string();
    options.standardError = options.standardOutput;
    ChildProcess process(command, options);
    const std::optional<int> status = process.WaitForExit(std::chrono::seconds(60));
    return {status, FileBytes(files.Path() / "output")};
}

std::map<std::string, std::string> DesktopEntryKeys(const fs::path& path)
{
    std::map<std::string, std::string> keys;
    std::istringstream lines(FileBytes(path));
    std::string line;
    while (std::getline(lines, line))
    {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// `cmake --install` of this build into a prefix of the test's own.
class InstallTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto [status, output] = RunToEnd({CMAKE_PROGRAM, "--install", VELMORA_BUILD_DIR, "--prefix", prefix.Path().string()});
        ASSERT_EQ(status, 0) << output;
    }

    fs::path Installed(const std::string& path) const { return prefix.Path() / path; }

    TemporaryDirectory prefix;
};

TEST_F(InstallTest, PutsTheProgramItsDesktopEntryMetainfoAndHicolorIconsInPlace)
{
    const fs::perms executable = fs::status(Installed("bin/velmora")).permissions() & fs::perms::owner_exec;
    EXPECT_NE(executable, fs::perms::none) << "bin/velmora is missing or not executable";
    EXPECT_TRUE(fs::is_regular_file(Installed("share/applications/" + APP_ID + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(Installed("share/metainfo/" + APP_ID + ".metainfo.xml")));
    for (const std::string size : {"16", "32", "48"})
    {
        const std::string icon = FileBytes(Installed("share/icons/hicolor/" + size + "x" + size + "/apps/" + APP_ID + ".png"));
        EXPECT_FALSE(icon.empty()) << size << " px icon missing";
        EXPECT_TRUE(icon == FileBytes(RESOURCES / ("vlm-" + size + ".png"))) << size << " px icon is not the resource";
    }
}

TEST_F(InstallTest, TheDesktopEntryAndTheMetainfoPassTheirValidators)
{
    const auto [entryStatus, entryReport] =
        RunToEnd({"desktop-file-validate", Installed("share/applications/" + APP_ID + ".desktop").string()});
    EXPECT_EQ(entryStatus, 0);
    EXPECT_EQ(entryReport, "");

    const fs::path metainfo = Installed("share/metainfo/" + APP_ID + ".metainfo.xml");
    const auto [metainfoStatus, metainfoReport] = RunToEnd({"appstreamcli", "validate", "--no-net", metainfo.string()});
    EXPECT_EQ(metainfoStatus, 0) << metainfoReport;
    // The screenshot is the README's, as published with the sources.
    const std::string screenshot = "docs/screenshot.png";
    EXPECT_NE(FileBytes(metainfo).find("/" + screenshot + "</image>"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(RESOURCES.parent_path() / screenshot));
}

TEST_F(InstallTest, TheInstalledProgramsWindowClassIsTheDesktopEntrysStartupWMClass)
{
    std::map<std::string, std::string> entry = DesktopEntryKeys(Installed("share/applications/" + APP_ID + ".desktop"));
    EXPECT_TRUE(fs::is_regular_file(Installed("share/icons/hicolor/48x48/apps/" + entry["Icon"] + ".png")))
        << "Icon=" << entry["Icon"] << " names no installed icon";

    XServer server;
    WindowManager windowManager(server);
    XClient client(server.Display());
    ChildProcess::Options options;
    options.environment["DISPLAY"] = server.Display();
    ChildProcess program({Installed("bin/" + entry["Exec"]).string()}, options);
    const std::optional<Window> window = WaitForMainWindow(client);
    ASSERT_TRUE(window) << "the installed program's window did not appear";

    const std::vector<std::string> windowClass = client.Strings(*window, "WM_CLASS");
    ASSERT_EQ(windowClass.size(), 2u);
    EXPECT_EQ(windowClass[0], "velmora");
    EXPECT_EQ(windowClass[1], entry["StartupWMClass"]);
}

} // namespace
