// The log as a file in the data folder, so that a game started from a desktop launcher, with nobody reading standard
// error, still leaves its errors where they can be found. The file is kept small: past its limit it becomes the ".1"
// file, in place of the one before, and a new one begins. Where something else takes that place, the lines are kept.
#pragma once

#include "core/Log.h"

#include <string>

namespace peldram {

class LogFile {
public:
    static constexpr const char* kName = "peldram.log";
    static constexpr std::size_t kLimit = 1 << 20;

    // A file that cannot be opened is said once on standard error; the game goes on without it.
    explicit LogFile(std::string path, std::size_t limit = kLimit);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // Each line gets the local time and its level, and reaches the disk at once, before any crash.
    void Write(LOG_TYPE level, std::string_view line);

private:
    // A fresh file begins empty.
    void Open(bool fresh);
    void Rotate();
    std::string Entry(LOG_TYPE level, std::string_view line) const;
    void Append(const std::string& entry);

    std::string mPath;
    std::size_t mLimit;
    // Not a stream, whose buffer would keep half a line that failed and glue the next one to it.
    int mFile = -1;
    std::size_t mSize = 0;
    // Until the ".1" file cannot be replaced, as with a folder in its place.
    bool mRotates = true;
};

} // namespace peldram
