/*
 * Brings up a desktop, starts a program on it and finds that program's window. StartDesktop has to
 * come first: the launches take their environment from the desktop, and the wait for the window
 * looks through the client. Both starting methods pass their options through Prepare and end in
 * WaitForMainWindow.
 */
#include "desktop_test.h"

#include "file_bytes.h"
#include "poll.h"
#include "promises.h"

void DesktopTest::StartDesktop(WindowManagerKind kind, const ScreenSetup& screen)
{
    desktop = std::make_unique<Desktop>(kind, screen);
    client = std::make_unique<XClient>(desktop->Display());
}

void DesktopTest::StartProgram(const std::vector<std::string>& arguments, ChildProcess::Options options)
{
    program = Launch(arguments, std::move(options));
    WaitForMainWindow();
}

void DesktopTest::StartOtherProgram(const std::vector<std::string>& command, ChildProcess::Options options)
{
    Prepare(options);
    program = std::make_unique<ChildProcess>(command, options);
    WaitForMainWindow();
}

std::unique_ptr<ChildProcess> DesktopTest::Launch(const std::vector<std::string>& arguments,
                                                  ChildProcess::Options options)
{
    Prepare(options);
    return StartOnDesktop(arguments, std::move(options));
}

std::string DesktopTest::Errors() const
{
    return FileBytes(m_files.Path() / "errors.txt");
}

void DesktopTest::Prepare(ChildProcess::Options& options) const
{
    desktop->AddTo(options);
    // Only options whose standard error is still the default are redirected; a caller's own
    // target, or closed standard streams, stay as they are.
    if (options.standardError == ChildProcess::Options().standardError && !options.closeStandardStreams)
        options.standardError = (m_files.Path() / "errors.txt").string();
}

void DesktopTest::WaitForMainWindow()
{
    std::optional<Window> found;
    // A failed assertion returns from this function only, leaving window unchanged, so callers
    // have to check for the fatal failure themselves.
    ASSERT_TRUE(PollUntil([&] { return (found = client->FindWindow(promised::TITLE)).has_value(); }, windowTimeout))
        << "the main window did not appear";
    window = *found;
}
