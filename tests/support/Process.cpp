/*
 * Runs a child process with its output and error streams joined in one pipe. ReadSome moves what
 * arrives into mOutput, and the waiting methods are loops around it. The pipe's end is taken as
 * the sign that the child is done. mId is the child's id until Wait collects it, then 0, which
 * keeps Signal and the destructor from touching a process that is gone.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace peldram {

Process::Process(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The pointers lead into `arguments`, which outlives the spawn call. The null marks the end of
    // the list.
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawnp(&mId, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end is open, the pipe never reports its end and ReadSome
    // would block for good.
    close(ends[1]);
    mPipe = ends[0];
    if (error != 0) {
        // The destructor does not run when a constructor throws, so the pipe is closed here.
        close(mPipe);
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    }
}

Process::~Process() {
    if (mId != 0) {
        Signal(SIGKILL);
        waitpid(mId, nullptr, 0);
    }
    close(mPipe);
}

bool Process::ReadSome() {
    char chunk[4096];
    const ssize_t count = read(mPipe, chunk, sizeof chunk);
    if (count > 0)
        mOutput.append(chunk, static_cast<std::size_t>(count));
    return count > 0 || (count < 0 && errno == EINTR);
}

double Process::CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(mId) + "/stat");
    std::string field;
    // The name in the second field has no spaces in these tests.
    for (int skip = 0; skip < 13; ++skip)
        stat >> field;
    long long user = 0;
    long long system = 0;
    stat >> user >> system;
    // Both values are in clock ticks: 250 + 50 ticks at 100 a second make 3 seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long Process::StatusKilobytes(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(mId) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow directly, so "Vm" does not match "VmRSS: 5120 kB". For "VmRSS",
        // stol skips the blanks and stops at the unit, which gives 5120.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    }
    throw std::runtime_error("no " + std::string(field) + " for process " + std::to_string(mId));
}

bool Process::AwaitOutput(std::string_view text) {
    while (mOutput.find(text) == std::string::npos) {
        if (!ReadSome())
            return false;
    }
    return true;
}

void Process::Signal(int signal) const {
    if (mId != 0)
        kill(mId, signal);
}

int Process::Wait() {
    // Drained first, because a child that has filled the pipe blocks on its next write and would
    // never exit.
    while (ReadSome()) {
    }
    int status = 0;
    if (mId == 0 || waitpid(std::exchange(mId, 0), &status, 0) < 0)
        throw std::logic_error("the process has already been waited for");
    // An exit with code 3 gives 3; death by signal 9 gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::optional<int> Process::WaitFor(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    // Its output ends when it does.
    do {
        // Each round waits only for the time that is left. Rounding up keeps a last fraction of a
        // millisecond from becoming 0 and ending the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd output{mPipe, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&output, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
    } while (ReadSome());
    return Wait();
}

} // namespace peldram
