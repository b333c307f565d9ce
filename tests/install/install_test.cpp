/*
 * Installs the build into a temporary root and checks what lands there: the files exist, pass the
 * desktop entry and AppStream validators, and state the build's version, and the installed
 * program's window class is the one its desktop entry names. The fixture runs the install in
 * SetUp, so each test reads a tree of its own through Installed(). The last test also starts a
 * desktop and the installed program, taking the program's name from the desktop entry.
 */
#include "support/file_bytes.h"
#include "support/promises.h"
#include "support/temporary_directory.h"
#include "support/tool_output.h"
#include "support/velmora_test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

// Must have no trailing slash: the screenshot check takes parent_path() as the root of the
// sources, and a slash would be all it strips.
const fs::path RESOURCES = VELMORA_RESOURCES_DIR;
const std::string APP_ID = "org.velmora.velmora";

// Splits at the first '=', so a value may itself hold one: "A=b=c" gives A the value "b=c". Group
// headers without '=' are skipped, and a key repeated in a later group replaces the earlier value.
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

// `cmake --install` of this build for /usr, staged in a root of the test's
// own as a package build stages it.
class InstallTest : public VelmoraTest
{
protected:
    void SetUp() override
    {
        // DESTDIR goes in front of the prefix, so /usr/bin/velmora lands in usr/bin/velmora under
        // the root. "cmake -E env" sets it for the install alone, not for the test's own process.
        const auto [status, output] = RunTool({CMAKE_PROGRAM, "-E", "env", "DESTDIR=" + root.Path().string(),
                                               CMAKE_PROGRAM, "--install", VELMORA_BUILD_DIR, "--prefix", "/usr"});
        // A fatal failure in SetUp keeps the test body from running on a half-installed tree.
        ASSERT_EQ(status, 0) << output;
    }

    // The path must be relative: appending an absolute one with "/" would drop the root and name a
    // file of the real system.
    fs::path Installed(const std::string& path) const { return root.Path() / "usr" / path; }

    TemporaryDirectory root;
};

// The lines of an appstreamcli report that are errors, warnings or notes,
// but for the note this version of appstreamcli makes of the <developer>
// tag, which it predates.
std::vector<std::string> AppStreamFindings(const std::string& report)
{
    std::vector<std::string> findings;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
    {
        // "E: ", "W: ", "I: " or "P: ", indented or not.
        const std::size_t start = line.find_first_not_of(' ');
        // For "  W: text" start is 2, and the two characters from 3 on are ": ". The letter itself
        // is not checked. A blank line has no start and is no finding.
        const bool finding = start != std::string::npos && line.compare(start + 1, 2, ": ") == 0;
        if (finding && line.find("unknown-tag developer") == std::string::npos)
            findings.push_back(line);
    }
    return findings;
}

TEST_F(InstallTest, PutsTheProgramItsDesktopEntryMetainfoManualLicenceAndHicolorIconsInPlace)
{
    const fs::perms executable = fs::status(Installed("bin/velmora")).permissions() & fs::perms::owner_exec;
    EXPECT_NE(executable, fs::perms::none) << "bin/velmora is missing or not executable";
    for (const std::string& file : std::vector<std::string>{"share/applications/" + APP_ID + ".desktop",
                                                            "share/metainfo/" + APP_ID + ".metainfo.xml",
                                                            "share/man/man1/velmora.1.gz", "share/doc/velmora/changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
    const std::string copyright = FileBytes(Installed("share/doc/velmora/copyright"));
    EXPECT_NE(copyright.find("License: MIT"), std::string::npos);
    // The leading space matches the licence text as an indented continuation of its field.
    EXPECT_NE(copyright.find(" Permission is hereby granted"), std::string::npos) << "no licence text";
    for (const promised::IconImage& image : promised::ICON_IMAGES)
    {
        const std::string size = std::to_string(image.size);
        const std::string icon = FileBytes(Installed("share/icons/hicolor/" + size + "x" + size + "/apps/" + APP_ID + ".png"));
        EXPECT_FALSE(icon.empty()) << size << " px icon missing";
        // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both images.
        EXPECT_TRUE(icon == FileBytes(RESOURCES / ("vlm-" + size + ".png"))) << size << " px icon is not the resource";
    }
}

TEST_F(InstallTest, TheDesktopEntryAndTheMetainfoPassTheirValidators)
{
    const auto [entryStatus, entryReport] =
        RunTool({"desktop-file-validate", Installed("share/applications/" + APP_ID + ".desktop").string()});
    EXPECT_EQ(entryStatus, 0);
    // The validator can print warnings and still exit with 0, so its output must be empty too.
    EXPECT_EQ(entryReport, "");

    const fs::path metainfo = Installed("share/metainfo/" + APP_ID + ".metainfo.xml");
    const auto [metainfoStatus, metainfoReport] =
        RunTool({"appstreamcli", "validate", "--pedantic", "--no-net", metainfo.string()});
    EXPECT_EQ(metainfoStatus, 0) << metainfoReport;
    EXPECT_THAT(AppStreamFindings(metainfoReport), testing::IsEmpty());

    // The tree as a whole: what the metainfo names, such as its launcher,
    // must be installed too.
    const auto [treeStatus, treeReport] = RunTool({"appstreamcli", "validate-tree", "--pedantic", "--no-net", root.Path().string()});
    EXPECT_EQ(treeStatus, 0) << treeReport;
    EXPECT_THAT(AppStreamFindings(treeReport), testing::IsEmpty());
    // The screenshot is the README's, as published with the sources.
    const std::string screenshot = "docs/screenshot.png";
    // Nothing is fetched under --no-net, so the address is checked by its ending, and the same
    // path must exist in the sources.
    EXPECT_NE(FileBytes(metainfo).find("/" + screenshot + "</image>"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(RESOURCES.parent_path() / screenshot));
}

// The version set once in the build reaches everything that states it.
TEST_F(InstallTest, TheMetainfoReleaseTheManualAndTheChangelogStateTheBuildsVersion)
{
    const std::string version = VELMORA_VERSION;
    // The closing quote is part of the match, so that version 1.2 is not found in "1.2.1".
    EXPECT_NE(FileBytes(Installed("share/metainfo/" + APP_ID + ".metainfo.xml")).find("<release version=\"" + version + "\""),
              std::string::npos);
    const std::string manual = ToolOutput({"zcat", Installed("share/man/man1/velmora.1.gz").string()});
    EXPECT_NE(manual.find("\"Velmora " + version + "\""), std::string::npos) << manual;
    const std::string changelog = ToolOutput({"zcat", Installed("share/doc/velmora/changelog.gz").string()});
    // rfind from position 0 matches at the very start only: the changelog's first entry must be
    // this version's.
    EXPECT_EQ(changelog.rfind("velmora (" + version + ")", 0), 0u) << changelog;
}

TEST_F(InstallTest, TheInstalledProgramsWindowClassIsTheDesktopEntrysStartupWMClass)
{
    // Not const, since operator[] inserts an empty value for a missing key. A missing Icon then
    // looks for "apps/.png".
    std::map<std::string, std::string> entry = DesktopEntryKeys(Installed("share/applications/" + APP_ID + ".desktop"));
    for (const promised::IconImage& image : promised::ICON_IMAGES)
    {
        const std::string size = std::to_string(image.size);
        const std::string icon = "share/icons/hicolor/" + size + "x" + size + "/apps/" + entry["Icon"] + ".png";
        EXPECT_TRUE(fs::is_regular_file(Installed(icon))) << "Icon=" << entry["Icon"] << " names no installed " << icon;
    }

    StartDesktop();
    // Exec is appended to bin/ as it stands, so it must be a bare program name without arguments.
    ASSERT_NO_FATAL_FAILURE(StartOtherProgram({Installed("bin/" + entry["Exec"]).string()})) << "the installed program";

    const std::vector<std::string> windowClass = client->Strings(window, "WM_CLASS");
    // WM_CLASS holds the instance name and then the class name; the size is asserted before either
    // is indexed.
    ASSERT_EQ(windowClass.size(), 2u);
    EXPECT_EQ(windowClass[0], "velmora");
    EXPECT_EQ(windowClass[1], entry["StartupWMClass"]);
}

} // namespace
