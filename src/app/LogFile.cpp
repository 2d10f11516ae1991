#include "app/LogFile.h"

#include "core/Files.h"
#include "core/Format.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

namespace peldram {
namespace {

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &local));
}

std::string_view LabelOf(LOG_TYPE level) {
    return level == LOG_TYPE::Error ? "error: " : level == LOG_TYPE::Warning ? "warning: " : "";
}

} // namespace

LogFile::LogFile(std::string path, std::size_t limit) : mPath(std::move(path)), mLimit(limit) {
    Open(false);
    if (mFile >= 0 && mSize >= mLimit)
        Rotate();
}

LogFile::~LogFile() {
    if (mFile >= 0)
        close(mFile);
}

void LogFile::Write(LOG_TYPE level, std::string_view line) {
    if (mFile < 0)
        return;
    const std::string entry = Entry(level, line);
    if (mRotates && mSize > 0 && mSize + entry.size() > mLimit)
        Rotate();
    Append(entry);
}

std::string LogFile::Entry(LOG_TYPE level, std::string_view line) const {
    std::string entry = Stamp().append(LabelOf(level)).append(line);
    // Even one line may not take more than the limit.
    if (entry.size() >= mLimit)
        entry.resize(mLimit - 1);
    return entry += '\n';
}

void LogFile::Append(const std::string& entry) {
    try {
        if (mFile >= 0)
            mSize = static_cast<std::size_t>(AppendToFile(mFile, entry, mPath));
    } catch (const std::system_error&) {
        // A full disk loses the line, and the next one may fit.
    }
}

// Only a regular file will do: a FIFO in its place would keep the start waiting in open.
void LogFile::Open(bool fresh) {
    try {
        mFile = OpenToAppend(mPath);
        if (fresh && ftruncate(mFile, 0) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot write " + mPath);
        mSize = static_cast<std::size_t>(std::max<off_t>(0, lseek(mFile, 0, SEEK_END)));
    } catch (const std::system_error& e) {
        if (mFile >= 0)
            close(std::exchange(mFile, -1));
        std::fprintf(stderr, "warning: the log cannot be kept in %s: %s\n", mPath.c_str(),
                     std::strerror(e.code().value()));
    }
}

// What cannot be moved away is kept, however large the file grows, and said once in it and on standard error.
void LogFile::Rotate() {
    const std::string older = mPath + ".1";
    if (std::rename(mPath.c_str(), older.c_str()) != 0) {
        const int error = errno;
        mRotates = false;
        const std::string warning = Format("the log cannot move its older lines to {0} ({1}), so {2} keeps them all",
                                           older, std::strerror(error), mPath);
        std::fprintf(stderr, "warning: %s\n", warning.c_str());
        return Append(Entry(LOG_TYPE::Warning, warning));
    }
    close(std::exchange(mFile, -1));
    Open(true);
}

} // namespace peldram
