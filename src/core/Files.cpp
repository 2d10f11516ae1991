/*
 * Reads, replaces, appends to and deletes files through POSIX descriptors. The replacement of a
 * regular file resolves links, writes to a locked temporary file beside the target, and renames it
 * over the target in Commit; if Commit fails or is not reached, the destructor deletes the
 * temporary file. Clean-ups go down folder by folder with openat and unlinkat, so that each name
 * is looked up in a folder that is already open. Two thread-local variables serve the tests: one
 * counts down to a simulated full disk, the other points to a call made before removals.
 */
#include "core/Files.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Md5.h"
#include "core/ScopeExit.h"
#include "core/Text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

namespace peldram {
namespace {

constinit thread_local int tStepsUntilFailure = 0;

// The default argument reads errno at the call, before building the message can change it. A
// caller that does other work after the failure has to save errno and pass it. c_str() ends the
// path in the message at its first NUL.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), "cannot " + std::string(action) + " " + path.c_str());
}

// System calls take a path only up to its first NUL, so one with a NUL inside would reach a
// different file than the string names.
bool HasNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

// Counts one step of a write and fails when the count reaches zero. With 3 set, two steps pass and
// the third throws ENOSPC; after that the count stays at 0 and further steps run normally.
void BeginWriteStep(const std::string& path) {
    if (tStepsUntilFailure > 0 && --tStepsUntilFailure == 0)
        Fail("write", path, ENOSPC);
}

// Follows links. A path that cannot be examined gives 0, which is neither a regular file nor a
// folder, so both existence checks answer false.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return !HasNul(path) && stat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

constinit thread_local const std::function<void(const std::string&)>* tBeforeRemoval = nullptr;

// As many as the system itself follows.
constexpr int kMostLinks = 40;

class FileKindCategoryImpl final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int error) const override {
        return error == static_cast<int>(FileKindError::NobodyReads) ? "nobody reads from it" : "not a regular file";
    }
};

[[noreturn]] void FailKind(const std::string& path, mode_t mode, FileKindError error) {
    const char* what = S_ISFIFO(mode) ? "a FIFO" : S_ISSOCK(mode) ? "a socket" : "a device";
    throw std::system_error(static_cast<int>(error), FileKindCategory(), Format("cannot write {0}, {1}", path, what));
}

// Without its trailing separators, which would make the system follow a link in the folder's place.
std::string WithoutTrailingSlash(const std::string& folder) {
    const std::size_t end = folder.find_last_not_of('/');
    return end == std::string::npos ? folder.substr(0, 1) : folder.substr(0, end + 1);
}

// O_NOFOLLOW concerns only the last component of the name. The error for a link in that place can
// be the same as for a plain file, so callers ask IsLinkAt to tell them apart.
int OpenFolderAt(int at, const std::string& name, bool followLink) {
    return openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
}

bool IsLinkAt(int at, const std::string& name) {
    struct stat status {};
    return fstatat(at, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

void WarnOfLink(const std::string& path) {
    FWDebugUtil::LogWarning("{0} was a link in the place of a folder; the link is removed, and what it led to is kept",
                            path);
}

void CallBeforeRemoval(const std::string& path) {
    if (tBeforeRemoval)
        (*tBeforeRemoval)(path);
}

// The temporary files of one target share a prefix that its name decides and that has the same length for every name,
// so that the longest names can be replaced too.
std::string TemporaryPrefix(const std::string& target) {
    return "." + Md5Hex(target.substr(target.rfind('/') + 1)).substr(0, 16) + ".";
}

constexpr std::string_view kTemporarySuffix = ".saving";

std::string RandomPart() {
    thread_local std::mt19937_64 random{std::random_device()()};
    return Format("{0:x8}", static_cast<std::uint32_t>(random()));
}

// The length is compared too, so the middle has to be exactly the 8 digits of RandomPart: a prefix
// of 18 characters, 8 digits and a suffix of 7 make 33.
bool IsLeftover(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + 8 + kTemporarySuffix.size() && name.starts_with(prefix) &&
           name.ends_with(kTemporarySuffix);
}

// A replacement holds a lock on its temporary file until it ends, so one that can be locked was left by a process that
// died.
void RemoveLeftovers(const std::string& folder, std::string_view prefix) {
    const int directory = OpenFolderAt(AT_FDCWD, folder.empty() ? "." : folder, true);
    if (directory < 0)
        return;
    // From here on the listing owns the descriptor and closedir closes it. Only when fdopendir
    // fails is it closed by hand.
    DIR* const listing = fdopendir(directory);
    if (!listing)
        return (void)close(directory);
    const ScopeExit closeListing([listing] { closedir(listing); });
    while (const dirent* entry = readdir(listing)) {
        if (!IsLeftover(entry->d_name, prefix))
            continue;
        // O_NONBLOCK keeps a FIFO with such a name from holding up the open, and O_NOFOLLOW makes
        // a link fail to open, so it is passed over.
        const int file = openat(directory, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            continue;
        struct stat status {};
        // flock belongs to the open file, not to the process, so a replacement still running in
        // this same process is also recognised and left alone.
        if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && flock(file, LOCK_EX | LOCK_NB) == 0)
            unlinkat(directory, entry->d_name, 0);
        close(file);
    }
}

// A write may take only part of the bytes: if 4 of 10 are taken, the next round offers the other
// 6. An interrupted call is repeated. Each round counts as a step, and empty input makes none.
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
    // ParentDirectory gives an empty path for a bare file name, which here stands for the current
    // directory.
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

// "a/b" gives "a", "/a" gives "/" so that the root is not lost, and "a" gives an empty path.
std::string ParentDirectory(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

// With a slash added at both ends, one search finds ".." as a whole component wherever it stands:
// "a/.." becomes "/a/../" and is refused, while "a..b" passes. An empty name passes too.
bool IsPathBelow(std::string_view name) {
    const std::string bracketed = "/" + std::string(name) + "/";
    return !name.starts_with('/') && name.find('\0') == name.npos && bracketed.find("/../") == name.npos;
}

const std::error_category& FileKindCategory() {
    static const FileKindCategoryImpl category;
    return category;
}

std::string FollowLinks(const std::string& path) {
    std::string target = path;
    for (int links = 0; !HasNul(target); ++links) {
        struct stat status {};
        // A target that does not exist ends the walk as well, so a link that leads to a missing
        // file gives the place where that file would be made.
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        if (links == kMostLinks)
            Fail("write", path, ELOOP);
        // The spare byte shows whether the link has become longer since lstat: a result that fills
        // the whole buffer may be cut short, so it is refused.
        std::string to(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t size = readlink(target.c_str(), to.data(), to.size());
        if (size < 0 || static_cast<std::size_t>(size) >= to.size())
            Fail("write", path, size < 0 ? errno : ELOOP);
        to.resize(static_cast<std::size_t>(size));
        const std::string folder = ParentDirectory(target);
        // A relative link counts from the folder that holds it: "data/save" leading to "real/save"
        // gives "data/real/save". An absolute one replaces the path.
        target = to.starts_with('/') || folder.empty() ? to : folder.ends_with('/') ? folder + to : folder + "/" + to;
    }
    return target;
}

void CreateDirectories(const std::string& path) {
    if (HasNul(path))
        Fail("create", path, EINVAL);
    if (path.empty() || DirectoryExists(path))
        return;
    // Goes from the top down: "a/b/c" makes "a", "a/b" and "a/b/c". The search starts at index 1,
    // so the leading slash of an absolute path does not give an empty name.
    for (std::size_t end = 0; end != std::string::npos;) {
        end = path.find('/', end + 1);
        const std::string directory = path.substr(0, end);
        if (mkdir(directory.c_str(), 0777) == 0)
            continue;
        const int error = errno;
        // mkdir also fails for a folder that exists, perhaps made by another process a moment ago,
        // so only a path that is still no folder is an error. errno was saved because this check
        // can overwrite it.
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
    // The size is only a hint that saves reallocations. The reading goes on to the end of the
    // file, whatever its length is by then.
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

    // Pieces hold up to 65536 bytes and share this buffer, so a view is valid only during the call
    // that receives it.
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

// The folder is open afterwards, or there is nothing to clear: it is missing, a plain file stands
// there, or a link was found. Other errors throw. A link that Follow opens successfully is not
// reported as found.
FolderClearing::FolderClearing(const std::string& folder, LinkInPlace link) : mPath(WithoutTrailingSlash(folder)) {
    if (HasNul(mPath))
        Fail("delete", mPath, EINVAL);
    mFolder = OpenFolderAt(AT_FDCWD, mPath, link == LinkInPlace::Follow);
    if (mFolder >= 0 || errno == ENOENT)
        return;
    const int error = errno;
    if (IsLinkAt(AT_FDCWD, mPath)) {
        mLinkFound = true;
        if (link == LinkInPlace::Remove) {
            WarnOfLink(mPath);
            CallBeforeRemoval(mPath);
            RemoveFile(mPath);
        }
    } else if (error != ENOTDIR) {
        Fail("list", mPath, error);
    }
}

// Takes over an open descriptor, which the destructor closes. Remove uses this for sub-folders.
FolderClearing::FolderClearing(int folder, std::string path) : mPath(std::move(path)), mFolder(folder) {}

FolderClearing::~FolderClearing() {
    if (mFolder >= 0)
        close(mFolder);
}

std::string FolderClearing::PathOf(std::string_view name) const {
    return (mPath.ends_with('/') ? mPath : mPath + "/") + std::string(name);
}

std::vector<FolderClearing::Entry> FolderClearing::Entries() const {
    std::vector<Entry> entries;
    if (mFolder < 0)
        return entries;
    // closedir closes the descriptor it was given, so the listing gets a copy and mFolder stays
    // usable for the removals.
    const int copy = dup(mFolder);
    DIR* const listing = copy < 0 ? nullptr : fdopendir(copy);
    if (!listing) {
        const int error = errno;
        if (copy >= 0)
            close(copy);
        Fail("list", mPath, error);
    }
    const ScopeExit closeListing([listing] { closedir(listing); });
    // The copy shares its read position with mFolder, so without this a second call would start
    // where the first one ended and find nothing.
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat status {};
        // An entry that has vanished since it was listed is left out.
        if (name == "." || name == ".." || fstatat(mFolder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const Kind kind = S_ISREG(status.st_mode)   ? Kind::File
                          : S_ISDIR(status.st_mode) ? Kind::Folder
                          : S_ISLNK(status.st_mode) ? Kind::Link
                                                    : Kind::Other;
        entries.push_back({name, kind});
    }
    return entries;
}

// The name has to be a single component, since a slash or ".." would lead out of the open folder.
// Sub-folders are cleared by recursion, which keeps one descriptor open for each level.
void FolderClearing::Remove(const std::string& name) const {
    const std::string path = PathOf(name);
    if (mFolder < 0 || name.empty() || name == "." || name == ".." || name.find('/') != name.npos || HasNul(name))
        Fail("delete", path, EINVAL);
    CallBeforeRemoval(path);
    // Whatever stands there now, a link among them, goes by its own name; only a folder is opened, and never through a
    // link that has taken its place.
    if (unlinkat(mFolder, name.c_str(), 0) == 0 || errno == ENOENT)
        return;
    if (errno != EISDIR)
        Fail("delete", path);
    const int inner = OpenFolderAt(mFolder, name, false);
    if (inner < 0) {
        if (errno == ENOENT)
            return;
        // The folder was exchanged for a link or a file after the first unlinkat, so what stands
        // there now is removed by name.
        if ((errno == ELOOP || errno == ENOTDIR) && unlinkat(mFolder, name.c_str(), 0) == 0)
            return;
        Fail("delete", path);
    }
    {
        const FolderClearing content(inner, path);
        // Entries returns a finished list, so the folder is not being read while its entries are
        // removed.
        for (const Entry& entry : content.Entries())
            content.Remove(entry.name);
    }
    if (unlinkat(mFolder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        Fail("delete", path);
}

// For the folder "data" and the path "data/a/b/c.txt" this opens "data", then "a" in it, then "b"
// in that, and deletes "c.txt" there. Doubled slashes are ignored, and a path that names only the
// folder deletes nothing.
bool RemoveBelow(const std::string& folder, const std::string& path) {
    const std::string base = WithoutTrailingSlash(folder);
    const std::string prefix = base.ends_with('/') ? base : base + "/";
    if (HasNul(path) || !path.starts_with(prefix) || !IsPathBelow(path.substr(prefix.size())))
        Fail("delete", path, EINVAL);
    std::vector<std::string> names;
    for (const std::string_view name : Split(std::string_view(path).substr(prefix.size()), '/')) {
        if (!name.empty())
            names.emplace_back(name);
    }
    if (names.empty())
        return false;

    CallBeforeRemoval(path);
    int at = OpenFolderAt(AT_FDCWD, base, true);
    if (at < 0 && errno == ENOENT)
        return false;
    if (at < 0)
        Fail("delete", path);
    // Captured by reference, because `at` changes on the way down: the descriptor closed at the
    // end is that of the last folder reached.
    const ScopeExit closeFolder([&at] { close(at); });
    std::string walked = base;
    for (std::size_t index = 0; index + 1 < names.size(); ++index) {
        walked = walked.ends_with('/') ? walked + names[index] : walked + "/" + names[index];
        const int next = OpenFolderAt(at, names[index], false);
        if (next >= 0) {
            close(std::exchange(at, next));
            continue;
        }
        const int error = errno;
        if (IsLinkAt(at, names[index])) {
            WarnOfLink(walked);
            if (unlinkat(at, names[index].c_str(), 0) != 0 && errno != ENOENT)
                Fail("delete", walked);
            return true;
        }
        if (error == ENOENT || error == ENOTDIR)
            return false;
        Fail("delete", path, error);
    }
    if (unlinkat(at, names.back().c_str(), 0) != 0 && errno != ENOENT && errno != EISDIR)
        Fail("delete", path);
    return false;
}

BeforeEachRemoval::BeforeEachRemoval(std::function<void(const std::string& path)> call) {
    tBeforeRemoval = new std::function<void(const std::string&)>(std::move(call));
}

BeforeEachRemoval::~BeforeEachRemoval() {
    delete std::exchange(tBeforeRemoval, nullptr);
}

int OpenToAppend(const std::string& path) {
    if (HasNul(path))
        Fail("write", path, EINVAL);
    // O_NONBLOCK makes a FIFO without a reader fail at once. The kind is then checked on the open
    // descriptor, so the path cannot change between the check and the use.
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0)
        Fail("write", path);
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        Fail("write", path, EINVAL);
    }
    // Drops O_NONBLOCK, which was needed only for opening, and keeps O_APPEND.
    fcntl(file, F_SETFL, O_APPEND);
    return file;
}

std::int64_t AppendToFile(const std::string& path, std::string_view bytes) {
    const int file = OpenToAppend(path);
    const ScopeExit closeFile([file] { close(file); });
    return AppendToFile(file, bytes, path);
}

std::int64_t AppendToFile(int file, std::string_view bytes, const std::string& path) {
    // The size before the write is the point to return to. If a file of 100 bytes gets 8 of 20 new
    // ones before the disk is full, it is cut back to 100; on success the result is 120.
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

FileReplacement::FileReplacement(std::string path, OtherKinds others) : mPath(std::move(path)) {
    if (mPath.empty() || HasNul(mPath))
        Fail("write", mPath, EINVAL);
    mTarget = FollowLinks(mPath);
    BeginWriteStep(mPath);
    struct stat status {};
    // A path that cannot be examined, such as a missing file, is treated as a new regular file.
    // Errors then come from creating the temporary file.
    if (stat(mTarget.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        OpenTemporary();
    else if (S_ISDIR(status.st_mode))
        Fail("write", mPath, EISDIR);
    else
        OpenInPlace(others, status.st_mode);
}

// Without waiting: a FIFO that nobody reads fails to open at once, and one that somebody reads is written as a pipe is.
void FileReplacement::OpenInPlace(OtherKinds others, unsigned mode) {
    if (others == OtherKinds::Refuse)
        FailKind(mPath, mode, FileKindError::NotRegular);
    // mTemporaryPath stays empty on this route, which is how Commit and the destructor know that
    // there is nothing to rename or delete.
    mFile = open(mTarget.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (mFile < 0 && errno == ENXIO)
        FailKind(mPath, mode, S_ISFIFO(mode) ? FileKindError::NobodyReads : FileKindError::NotRegular);
    if (mFile < 0)
        Fail("write", mPath);
    // Writes may wait from here on; only the open had to return at once.
    fcntl(mFile, F_SETFL, 0);
}

void FileReplacement::OpenTemporary() {
    const std::string folder = ParentDirectory(mTarget);
    const std::string prefix = TemporaryPrefix(mTarget);
    RemoveLeftovers(folder, prefix);
    for (int attempt = 0; mFile < 0; ++attempt) {
        mTemporaryPath = (folder.empty() || folder.ends_with('/') ? folder : folder + "/") + prefix + RandomPart() +
                         std::string(kTemporarySuffix);
        mFile = open(mTemporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name that is already taken leads to another try, with new random digits, and
        // after 101 names that ends in an error too.
        if (mFile < 0 && (errno != EEXIST || attempt == 100))
            Fail("write", mPath);
    }
    // Held until the end, so that a replacement that runs meanwhile sees that the file is no leftover.
    flock(mFile, LOCK_EX | LOCK_NB);
}

// After a successful Commit mFile is -1 and nothing is left to do. Otherwise the temporary file
// goes and the target keeps its old content.
FileReplacement::~FileReplacement() {
    if (mFile < 0)
        return;
    close(mFile);
    if (!mTemporaryPath.empty())
        unlink(mTemporaryPath.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
    WriteAll(mFile, bytes, mPath);
}

void FileReplacement::Commit() {
    if (mTemporaryPath.empty()) {
        // mFile is cleared before the result is checked, so that the destructor does not close the
        // descriptor again.
        if (close(std::exchange(mFile, -1)) != 0)
            Fail("write", mPath);
        return;
    }
    BeginWriteStep(mPath);
    // The content has to be on disk before the rename. Otherwise a power cut could leave the new
    // name on a file whose bytes were not yet written.
    if (fsync(mFile) != 0)
        Fail("write", mPath);
    BeginWriteStep(mPath);
    if (rename(mTemporaryPath.c_str(), mTarget.c_str()) != 0)
        Fail("replace", mPath);
    close(std::exchange(mFile, -1));
    Sync(ParentDirectory(mTarget));
}

void ReplaceFile(const std::string& path, std::string_view bytes, OtherKinds others) {
    FileReplacement replacement(path, others);
    replacement.Write(bytes);
    replacement.Commit();
}

// The source is read while the old file is still in place, so both paths may be the same. An error
// while reading leaves the target unchanged.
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
    const std::string target = FollowLinks(path);
    if (struct stat status{}; stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode))
            Fail("replace", path, EISDIR);
        FailKind(path, status.st_mode, FileKindError::NotRegular);
    }
    Sync(source);
    BeginWriteStep(path);
    if (rename(source.c_str(), target.c_str()) == 0)
        return Sync(ParentDirectory(target));
    // A rename cannot cross file systems. In that case the content is copied, and the source is
    // deleted only after the copy is committed.
    if (errno != EXDEV)
        Fail("replace", path);
    ReplaceByCopy(target, source);
    RemoveFile(source);
}

FileLock::FileLock(const std::string& path) {
    if (HasNul(path))
        Fail("lock", path, EINVAL);
    mFile = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (mFile < 0)
        Fail("lock", path);
    // Does not wait. A second lock on the same path in this process fails as well, since each open
    // has a lock of its own.
    if (flock(mFile, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(mFile);
        Fail("lock", path, error);
    }
}

// Closing releases the lock; the file itself stays.
FileLock::~FileLock() {
    close(mFile);
}

// Replacing a file with a few bytes usually takes four steps: 1 creates, 2 writes, 3 syncs and 4
// renames. With n = 4 the new content is complete but the old file stays.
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
