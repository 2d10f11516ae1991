// Whole-file reads and safe writes. Failures throw std::system_error with a text that names the path; a path with a
// NUL in it always fails.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace peldram {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// The path without its last component; empty when there is only one.
std::string ParentDirectory(std::string_view path);

// Whether a name from outside stays within the folder it is joined to: it is relative, and has no ".." and no NUL.
bool IsPathBelow(std::string_view name);

// Makes the directory and any missing ancestors. An empty path is the current directory.
void CreateDirectories(const std::string& path);

// The paths of the files directly in a directory, in the file system's order.
std::vector<std::string> FilesIn(const std::string& directory);

std::string ReadFile(const std::string& path);
// For files too large to hold.
void ReadInPieces(const std::string& path, const std::function<void(std::string_view piece)>& take);

// A file that is not there is no failure.
void RemoveFile(const std::string& path);

// What a clean-up does when a link stands in the place of the folder that it clears.
enum class LinkInPlace {
    Remove, // the link goes, and what it leads to stays as it was
    Keep,   // the link stays, and nothing is deleted
    Follow, // for a folder that is configured, and whose place is its owner's business
};

// A folder opened for a clean-up, so that nothing is ever deleted through a link: the folder is opened without
// following a link in its place, each entry is removed relative to the folder that holds it, and a sub-folder is
// opened and cleared the same way, so that a link swapped in after a look can lead nowhere. Links above the folder,
// such as a data folder that was moved, are followed as everywhere else. Failures throw std::system_error.
class FolderClearing {
public:
    enum class Kind { File, Folder, Link, Other };
    struct Entry {
        std::string name;
        Kind kind;
    };

    FolderClearing(const std::string& folder, LinkInPlace link);
    FolderClearing(const FolderClearing&) = delete;
    FolderClearing& operator=(const FolderClearing&) = delete;
    ~FolderClearing();

    // Whether there is a folder to clear. When a link stood in its place, LinkFound tells, and there is none.
    bool IsOpen() const { return mFolder >= 0; }
    bool LinkFound() const { return mLinkFound; }
    // The path of an entry, for messages and for a caller that goes on to read it.
    std::string PathOf(std::string_view name) const;

    // The entries as they are now, by what they are themselves: a link is a link, whatever it leads to.
    std::vector<Entry> Entries() const;
    // Removes the entry, a folder with everything in it; one that is missing is no failure.
    void Remove(const std::string& name) const;

private:
    FolderClearing(int folder, std::string path);

    std::string mPath;
    int mFolder = -1;
    bool mLinkFound = false;
};

// Deletes the file at `path`, which lies below `folder`, going down through folders opened as a clean-up opens them.
// A link in the place of one of those folders is removed instead, and gives true, since what was below it is gone
// from where it was. A link at `path` itself is deleted as a file is, and a folder there stays.
bool RemoveBelow(const std::string& folder, const std::string& path);

// While one of these lives, each removal of a clean-up on the calling thread first calls it with the path that it
// is about to remove. Tests use it to make a swap certain at the worst moment.
class BeforeEachRemoval {
public:
    explicit BeforeEachRemoval(std::function<void(const std::string& path)> call);
    BeforeEachRemoval(const BeforeEachRemoval&) = delete;
    BeforeEachRemoval& operator=(const BeforeEachRemoval&) = delete;
    ~BeforeEachRemoval();
};

// Opens a file to append to, making it when it is missing. Only a regular file will do: never one through a link, nor
// a FIFO or a device, whose open could wait for ever. Gives the descriptor, which the caller closes.
int OpenToAppend(const std::string& path);
// Appends all of the bytes or none: a failure, such as a full disk, cuts the file back to what it was. Gives the
// file's size afterwards.
std::int64_t AppendToFile(const std::string& path, std::string_view bytes);
// The same for a file that OpenToAppend has opened; the path is for the message.
std::int64_t AppendToFile(int file, std::string_view bytes, const std::string& path);

// What a write does where the path, or the file that the links there lead to, is no regular file: a FIFO, a device
// or a socket. A folder is always refused.
enum class OtherKinds {
    Refuse,    // std::system_error in FileKindCategory: a save there could never be read back
    WriteInto, // as any tool writes to /dev/null, but a FIFO that nobody reads is refused rather than waited for
};

// The errors of a path that is not the kind of file that was wanted.
enum class FileKindError { NotRegular = 1, NobodyReads };
const std::error_category& FileKindCategory();

// The file that a write of `path` reaches: the path itself, or where the links there lead.
std::string FollowLinks(const std::string& path);

// The one way to overwrite a file: the new content goes to a temporary file beside it, and Commit syncs and renames
// that. Whatever fails, and wherever the process dies, the path holds the old content or the new. A link at the path
// stays, and the file that it leads to is replaced. The temporary file has a name that nothing else uses (it is
// made with O_EXCL), so nothing that a script saved is ever removed to make room for it; the only leftovers removed
// are those of earlier replacements of the same file that were killed.
class FileReplacement {
public:
    explicit FileReplacement(std::string path, OtherKinds others = OtherKinds::Refuse);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void Write(std::string_view bytes);
    void Commit();

private:
    void OpenInPlace(OtherKinds others, unsigned mode);
    void OpenTemporary();

    std::string mPath;
    std::string mTarget;
    std::string mTemporaryPath;
    int mFile = -1;
};

void ReplaceFile(const std::string& path, std::string_view bytes, OtherKinds others = OtherKinds::Refuse);
// With the same promise for the file at `path`, which may be the source itself.
void ReplaceByCopy(const std::string& path, const std::string& source);
void ReplaceByMove(const std::string& path, const std::string& source);

// An exclusive lock on a file, which it makes when it is missing, held until this ends or the process does. Throws
// std::system_error, with EWOULDBLOCK while another process holds it.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int mFile = -1;
};

// While one of these lives, the Nth step (create, write, sync, rename; counted from 1) of the calling thread's file
// replacements and appends fails as on a full disk. Tests use it to show that no failure leaves half a file.
class FailNthWrite {
public:
    explicit FailNthWrite(int n);
    FailNthWrite(const FailNthWrite&) = delete;
    FailNthWrite& operator=(const FailNthWrite&) = delete;
    ~FailNthWrite();

    bool HasFailed() const;
};

} // namespace peldram
