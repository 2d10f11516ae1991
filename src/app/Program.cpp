#include "app/Program.h"

#include "app/InputScript.h"
#include "app/LogFile.h"
#include "app/OverrideFolder.h"
#include "core/Files.h"
#include "core/Log.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/Application.h"
#include "update/UpdaterDebug.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace peldram {
namespace {

constinit std::atomic<bool> gInterrupted = false;

// The first signal quits in order; a second one is left to end a game that no longer gets to the end of a frame.
void CatchSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { gInterrupted = true; };
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void PrintLine(LOG_TYPE level, std::string_view line) {
    const char* label = level == LOG_TYPE::Error ? "error: " : level == LOG_TYPE::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", label, static_cast<int>(line.size()), line.data());
}

// What stands in the lock's place is named rather than removed: a run that starts at the same time could have removed
// it already and made its own lock there.
void RequireLockFile(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return;
    const char* what = S_ISLNK(status.st_mode) ? "a link" : S_ISDIR(status.st_mode) ? "a folder" : "not a regular file";
    throw UsageError(Format(
        "{0} is {1}, and the game keeps its lock there; remove it, or name another folder with --data", path, what));
}

// An attribute that not even root can write through.
const char* AttributeOf(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    int flags = 0;
    const bool known = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (file >= 0)
        close(file);
    return !known ? nullptr : flags & FS_IMMUTABLE_FL ? "immutable" : flags & FS_APPEND_FL ? "append-only" : nullptr;
}

std::unique_ptr<FileLock> TakeLock(const std::string& path) {
    try {
        return std::make_unique<FileLock>(path);
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::operation_would_block || !FileExists(path))
            throw;
        if (const char* attribute = AttributeOf(path))
            throw UsageError(Format("{0} is {1}, and the game keeps its lock there; clear that with chattr, or name "
                                    "another folder with --data",
                                    path, attribute));
        throw UsageError(Format("the game keeps its lock in {0}, which cannot be written ({1}); name another folder "
                                "with --data",
                                path, e.code().message()));
    }
}

// Two programs on one folder would each overwrite what the other saves.
std::unique_ptr<FileLock> PrepareDataFolder(const std::string& folder) {
    try {
        CreateDirectories(folder);
        RequireLockFile(folder + "/lock");
        auto lock = TakeLock(folder + "/lock");
        const FileReplacement probe(folder + "/write-test");
        EnterOverrideFolder(folder);
        return lock;
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::operation_would_block)
            throw UsageError(
                Format("the data folder {0} is in use by another run of the game; name another with --data", folder));
        throw UsageError(Format("the data folder {0} cannot be written ({1}); name another with --data", folder,
                                e.code().message()));
    }
}

// Better refused before the game than found out after it. A FIFO or a device is written into, as any tool writes to
// /dev/null; it is not opened now, which would tell whoever reads a FIFO that the picture has ended.
void CheckOutput(std::string_view option, const std::string& path) {
    if (path.empty())
        return;
    try {
        struct stat status {};
        if (stat(FollowLinks(path).c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            if (S_ISDIR(status.st_mode))
                throw std::system_error(std::make_error_code(std::errc::is_a_directory));
            if (S_ISSOCK(status.st_mode))
                throw std::system_error(static_cast<int>(FileKindError::NotRegular), FileKindCategory());
            if (access(FollowLinks(path).c_str(), W_OK) != 0)
                throw std::system_error(errno, std::generic_category());
            return;
        }
        CreateDirectories(ParentDirectory(path));
        const FileReplacement probe(path);
    } catch (const std::system_error& e) {
        throw UsageError(Format("{0} {1} cannot be written ({2})", option, path, e.code().message()));
    }
}

// Far more than a recording of hours; a device such as /dev/zero never ends.
constexpr std::size_t kLargestInput = 16 << 20;

InputScript ReadInput(const std::string& path) {
    try {
        if (path.empty())
            return InputScript();
        std::string text;
        ReadInPieces(path, [&](std::string_view piece) {
            if (text.size() + piece.size() > kLargestInput)
                throw std::runtime_error(Format("longer than {0} bytes", kLargestInput));
            text += piece;
        });
        return InputScript(text);
    } catch (const std::runtime_error& e) {
        throw UsageError(Format("--input {0}: {1}", path, e.what()));
    }
}

void Play(const CommandLine& commandLine, const InputScript& input) {
    Host host(commandLine.host);
    if (commandLine.log)
        UpdaterDebug::Current().listener = [](std::string_view line) { PrintLine(LOG_TYPE::Note, line); };
    const std::int64_t lastFrame = commandLine.frames.value_or(INT64_MAX);
    for (std::int64_t frame = 1; frame <= lastFrame && !gInterrupted && !Application::Current().quitRequested;
         ++frame) {
        input.Post(frame);
        host.RunFrame();
    }
    if (commandLine.screenshot.empty())
        return;
    try {
        ImageCodec::Current().Save(Desktop::Screenshot(), commandLine.screenshot, false, OtherKinds::WriteInto);
    } catch (const std::system_error& e) {
        throw UsageError(
            Format("--screenshot {0} cannot be written ({1})", commandLine.screenshot, e.code().message()));
    }
}

} // namespace

int RunProgram(const CommandLine& commandLine) {
    const InputScript input = ReadInput(commandLine.input);
    CheckOutput("--screenshot", commandLine.screenshot);
    const std::unique_ptr<FileLock> lock = PrepareDataFolder(commandLine.host.dataFolder);
    CatchSignals();

    // Before the router, which calls it until it ends.
    LogFile file(commandLine.host.dataFolder + "/" + LogFile::kName);
    LogRouter log;
    const LOG_TYPE printed = commandLine.log ? LOG_TYPE::Note : LOG_TYPE::Error;
    log.SetMirror(LOG_TYPE::Note, [&](LOG_TYPE level, std::string_view line) {
        if (level >= printed)
            PrintLine(level, line);
        file.Write(level, line);
    });
    Play(commandLine, input);
    return commandLine.host.headless && log.ErrorCount() > 0 ? 1 : 0;
}

} // namespace peldram
