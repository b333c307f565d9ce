/*
 * Starts a program with fork and exec and follows it to its end. The child sets up its signals,
 * streams, environment and user in that order before it becomes the program. In the parent,
 * everything that asks about the process goes through Reap, which collects the exit status once
 * and keeps it in m_status.
 */
#include "child_process.h"

#include "poll.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

void Redirect(const std::string& path, int descriptor, int flags)
{
    const int file = open(path.c_str(), flags, 0644);
    // If the descriptor was closed before, open may return that very number, and closing it would
    // undo the redirection. When open fails, the inherited stream stays.
    if (file >= 0 && file != descriptor)
    {
        dup2(file, descriptor);
        close(file);
    }
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments)
    : ChildProcess(arguments, Options())
{
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Options& options)
{
    // These pointers borrow the caller's strings, which outlive the exec; the null ends the list
    // as execvp requires.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid > 0)
        return;

    // In a group of its own, the child does not get the Ctrl+C typed at the test runner's
    // terminal.
    setpgid(0, 0);
    // A test runner started in the background may ignore SIGINT or block
    // signals, and a child inherits both: start it as a desktop would.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        signal(signalNumber, SIG_DFL);
    if (options.closeStandardStreams)
    {
        close(0);
        close(1);
        close(2);
    }
    else
    {
        Redirect(options.standardInput, 0, O_RDONLY);
        Redirect(options.standardOutput, 1, O_WRONLY | O_CREAT | O_TRUNC);
        Redirect(options.standardError, 2, O_WRONLY | O_CREAT | O_TRUNC);
    }
    // Set first, then unset: a name in both lists ends up unset. A PATH given here also decides
    // where execvp looks.
    for (const auto& [name, value] : options.environment)
        setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : options.unsetEnvironment)
        unsetenv(name.c_str());
    // The group first, while there is still the right to change it.
    if (!options.runAs
        || (setgroups(0, nullptr) == 0 && setgid(options.runAs->group) == 0 && setuid(options.runAs->user) == 0))
        execvp(argv[0], argv.data());
    // Said where its own errors would go, for whoever reads them to know.
    dprintf(STDERR_FILENO, "%s: %s\n", argv[0], strerror(errno));
    // Unlike exit, this neither runs the parent's exit handlers nor flushes its copied stdio
    // buffers a second time. A program that could not be started thus shows up as status 127.
    _exit(127);
}

ChildProcess::~ChildProcess()
{
    if (IsRunning())
    {
        kill(m_pid, SIGKILL);
        Reap(0);
    }
}

// A process can be waited for only once, and its number may then be given to another, so the kept
// status answers later calls. With WNOHANG, false means it still runs; with 0 the call blocks.
bool ChildProcess::Reap(int options)
{
    if (m_status)
        return true;
    int status = 0;
    if (waitpid(m_pid, &status, options) != m_pid)
        return false;
    // An exit with 3 gives 3, and a death by SIGKILL, signal 9, gives 137.
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool ChildProcess::IsRunning()
{
    return !Reap(WNOHANG);
}

void ChildProcess::Signal(int signalNumber)
{
    // The check reaps a process that has ended, so no signal goes to a number that is no longer
    // ours.
    if (IsRunning())
        kill(m_pid, signalNumber);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    if (!PollUntil([this] { return Reap(WNOHANG); }, timeout))
        return std::nullopt;
    return m_status;
}
