#include "support/desktop.h"
#include "support/file_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace
{

// The suppressions cover memory that libraries keep until the process ends,
// and one of them, GLib's allocator, covers whatever GLib allocates. A block
// that our own code allocates and loses still fails the sanitizer run.
TEST(LeakCheck, ReportsALeakOfOurOwnThroughTheSuppressions)
{
    const Desktop desktop(WindowManagerKind::None);
    const std::string report = testing::TempDir() + "velmora-planted-leak";
    ChildProcess::Options options;
    desktop.AddTo(options);
    // This report is the test's to read, not one that fails the run.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    options.environment["ASAN_OPTIONS"] = std::string(sanitizerOptions ? sanitizerOptions : "") + ":log_path=" + report;
    ChildProcess program({VELMORA_PLANTED_LEAK}, options);
    const std::optional<int> status = program.WaitForExit(std::chrono::seconds(60));
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_NE(*status, 0);

    const std::string reportFile = report + "." + std::to_string(program.Pid());
    const std::string text = FileBytes(reportFile);
    std::remove(reportFile.c_str());
    EXPECT_THAT(text, testing::HasSubstr("Direct leak"));
    EXPECT_THAT(text, testing::HasSubstr("planted_leak.cpp"));
}

} // namespace
