#include "app/Program.h"

#include "app/InputScript.h"
#include "app/LogFile.h"
#include "app/OverrideFolder.h"
#include "core/Files.h"
#include "core/Log.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/Application.h"
#include "update/UpdaterDebug.h"

#include <sys/stat.h>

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

// Two programs on one folder would each overwrite what the other saves.
std::unique_ptr<FileLock> PrepareDataFolder(const std::string& folder) {
    try {
        CreateDirectories(folder);
        RequireLockFile(folder + "/lock");
        auto lock = std::make_unique<FileLock>(folder + "/lock");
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

// Better refused before the game than found out after it.
void CheckOutput(std::string_view option, const std::string& path) {
    if (path.empty())
        return;
    try {
        if (DirectoryExists(path))
            throw std::system_error(std::make_error_code(std::errc::is_a_directory));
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
    if (!commandLine.screenshot.empty())
        ImageCodec::Current().Save(Desktop::Screenshot(), commandLine.screenshot, false);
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
