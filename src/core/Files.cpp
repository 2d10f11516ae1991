#include "core/Files.h"

#include "core/Log.h"
#include "core/ScopeExit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace peldram {
namespace {

constinit thread_local int tStepsUntilFailure = 0;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), "cannot " + std::string(action) + " " + path.c_str());
}

bool HasNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

void BeginWriteStep(const std::string& path) {
    if (tStepsUntilFailure > 0 && --tStepsUntilFailure == 0)
        Fail("write", path, ENOSPC);
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return !HasNul(path) && stat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

// What a killed process left behind is reused by name, but only as a new regular file: a link, FIFO or folder in its
// place would otherwise make every later write of the file fail, or wait in open.
void RemoveStale(const std::string& path) {
    if (unlink(path.c_str()) == 0 || errno != EISDIR)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void WriteAll(int file, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        BeginWriteStep(path);
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("write", path);
    }
}

// Makes a file's content last, or a rename in a directory. Some file systems cannot, and the file is in place either
// way.
void Sync(const std::string& path) {
    const int file = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    fsync(file);
    close(file);
}

} // namespace

bool FileExists(const std::string& path) {
    return S_ISREG(ModeOf(path));
}

bool DirectoryExists(const std::string& path) {
    return S_ISDIR(ModeOf(path));
}

std::string ParentDirectory(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

bool IsPathBelow(std::string_view name) {
    const std::string bracketed = "/" + std::string(name) + "/";
    return !name.starts_with('/') && name.find('\0') == name.npos && bracketed.find("/../") == name.npos;
}

void CreateDirectories(const std::string& path) {
    if (HasNul(path))
        Fail("create", path, EINVAL);
    if (path.empty() || DirectoryExists(path))
        return;
    for (std::size_t end = 0; end != std::string::npos;) {
        end = path.find('/', end + 1);
        const std::string directory = path.substr(0, end);
        if (mkdir(directory.c_str(), 0777) == 0)
            continue;
        const int error = errno;
        if (!DirectoryExists(directory))
            Fail("create", directory, error);
    }
}

std::vector<std::string> FilesIn(const std::string& directory) {
    if (HasNul(directory))
        Fail("list", directory, EINVAL);
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (FileExists(entry.path()))
            paths.push_back(entry.path());
    }
    return paths;
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    if (struct stat status{}; stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    ReadInPieces(path, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

void ReadInPieces(const std::string& path, const std::function<void(std::string_view)>& take) {
    if (HasNul(path))
        Fail("read", path, EINVAL);
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        Fail("read", path);
    const ScopeExit closeFile([file] { close(file); });

    char piece[1 << 16];
    for (ssize_t count; (count = read(file, piece, sizeof piece)) != 0;) {
        if (count > 0)
            take({piece, static_cast<std::size_t>(count)});
        else if (errno != EINTR)
            Fail("read", path);
    }
}

void RemoveFile(const std::string& path) {
    if (HasNul(path))
        Fail("delete", path, EINVAL);
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("delete", path);
}

bool BeginClearing(const std::string& folder) {
    const std::string path = folder.substr(0, folder.find_last_not_of('/') + 1);
    if (HasNul(path))
        Fail("delete", path, EINVAL);
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return false;
    if (!S_ISLNK(status.st_mode))
        return S_ISDIR(status.st_mode);
    FWDebugUtil::LogWarning("{0} was a link in the place of a folder; the link is removed, and what it led to is kept",
                            path);
    RemoveFile(path);
    return false;
}

int OpenToAppend(const std::string& path) {
    if (HasNul(path))
        Fail("write", path, EINVAL);
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0)
        Fail("write", path);
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        Fail("write", path, EINVAL);
    }
    fcntl(file, F_SETFL, O_APPEND);
    return file;
}

std::int64_t AppendToFile(const std::string& path, std::string_view bytes) {
    const int file = OpenToAppend(path);
    const ScopeExit closeFile([file] { close(file); });
    return AppendToFile(file, bytes, path);
}

std::int64_t AppendToFile(int file, std::string_view bytes, const std::string& path) {
    const off_t size = lseek(file, 0, SEEK_END);
    try {
        WriteAll(file, bytes, path);
    } catch (const std::system_error&) {
        // Half a record would have the next one glued to it.
        if (ftruncate(file, size) != 0)
            Fail("write", path);
        throw;
    }
    return static_cast<std::int64_t>(size) + std::ssize(bytes);
}

// The temporary name is fixed, so what a killed process leaves behind is reused and does not pile up.
FileReplacement::FileReplacement(std::string path) : mPath(std::move(path)), mTemporaryPath(mPath + ".replacing") {
    if (mPath.empty() || HasNul(mPath))
        Fail("write", mPath, EINVAL);
    BeginWriteStep(mPath);
    RemoveStale(mTemporaryPath);
    mFile = open(mTemporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (mFile < 0)
        Fail("write", mPath);
}

FileReplacement::~FileReplacement() {
    if (mFile < 0)
        return;
    close(mFile);
    unlink(mTemporaryPath.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
    WriteAll(mFile, bytes, mPath);
}

void FileReplacement::Commit() {
    BeginWriteStep(mPath);
    if (fsync(mFile) != 0)
        Fail("write", mPath);
    BeginWriteStep(mPath);
    if (rename(mTemporaryPath.c_str(), mPath.c_str()) != 0)
        Fail("replace", mPath);
    close(std::exchange(mFile, -1));
    Sync(ParentDirectory(mPath));
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    FileReplacement replacement(path);
    replacement.Write(bytes);
    replacement.Commit();
}

void ReplaceByCopy(const std::string& path, const std::string& source) {
    FileReplacement replacement(path);
    ReadInPieces(source, [&replacement](std::string_view piece) { replacement.Write(piece); });
    replacement.Commit();
}

void ReplaceByMove(const std::string& path, const std::string& source) {
    if (!FileExists(source))
        Fail("move", source, ENOENT);
    if (HasNul(path))
        Fail("replace", path, EINVAL);
    Sync(source);
    BeginWriteStep(path);
    if (rename(source.c_str(), path.c_str()) == 0)
        return Sync(ParentDirectory(path));
    if (errno != EXDEV)
        Fail("replace", path);
    ReplaceByCopy(path, source);
    RemoveFile(source);
}

FileLock::FileLock(const std::string& path) {
    if (HasNul(path))
        Fail("lock", path, EINVAL);
    mFile = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (mFile < 0)
        Fail("lock", path);
    if (flock(mFile, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(mFile);
        Fail("lock", path, error);
    }
}

FileLock::~FileLock() {
    close(mFile);
}

FailNthWrite::FailNthWrite(int n) {
    tStepsUntilFailure = n;
}

FailNthWrite::~FailNthWrite() {
    tStepsUntilFailure = 0;
}

bool FailNthWrite::HasFailed() const {
    return tStepsUntilFailure == 0;
}

} // namespace peldram
