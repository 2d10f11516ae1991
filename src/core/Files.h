// Whole-file reads and safe writes. Failures throw std::system_error with a text that names the path; a path with a
// NUL in it always fails.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

// Where every clean-up of a folder begins, so that none deletes through a link: a link in the folder's place, which
// could point anywhere, is removed itself, and what it points to stays as it was. Gives whether there is a folder to
// look inside. Links above the folder, such as a data folder that was moved, are followed as everywhere else.
bool BeginClearing(const std::string& folder);

// Opens a file to append to, making it when it is missing. Only a regular file will do: never one through a link, nor
// a FIFO or a device, whose open could wait for ever. Gives the descriptor, which the caller closes.
int OpenToAppend(const std::string& path);
// Appends all of the bytes or none: a failure, such as a full disk, cuts the file back to what it was. Gives the
// file's size afterwards.
std::int64_t AppendToFile(const std::string& path, std::string_view bytes);
// The same for a file that OpenToAppend has opened; the path is for the message.
std::int64_t AppendToFile(int file, std::string_view bytes, const std::string& path);

// The one way to overwrite a file: the new content goes to a temporary file beside it, and Commit syncs and renames
// that. Whatever fails, and wherever the process dies, the path holds the old content or the new.
class FileReplacement {
public:
    explicit FileReplacement(std::string path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void Write(std::string_view bytes);
    // Where the content is until Commit, for a caller that wants to check it first.
    const std::string& TemporaryPath() const { return mTemporaryPath; }
    void Commit();

private:
    std::string mPath;
    std::string mTemporaryPath;
    int mFile = -1;
};

void ReplaceFile(const std::string& path, std::string_view bytes);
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
