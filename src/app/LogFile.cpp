#include "app/LogFile.h"

#include <algorithm>
#include <cerrno>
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
    Open("a");
    if (mFile && mSize >= mLimit)
        Rotate();
}

LogFile::~LogFile() {
    if (mFile)
        std::fclose(mFile);
}

void LogFile::Write(LOG_TYPE level, std::string_view line) {
    if (!mFile)
        return;
    std::string entry = Stamp().append(LabelOf(level)).append(line);
    // Even one line may not take more than the limit.
    if (entry.size() >= mLimit)
        entry.resize(mLimit - 1);
    entry += '\n';
    if (mSize > 0 && mSize + entry.size() > mLimit)
        Rotate();
    if (mFile && std::fwrite(entry.data(), 1, entry.size(), mFile) == entry.size() && std::fflush(mFile) == 0)
        mSize += entry.size();
}

void LogFile::Open(const char* mode) {
    mFile = std::fopen(mPath.c_str(), mode);
    if (!mFile) {
        std::fprintf(stderr, "warning: the log cannot be kept in %s: %s\n", mPath.c_str(), std::strerror(errno));
        return;
    }
    std::fseek(mFile, 0, SEEK_END);
    mSize = static_cast<std::size_t>(std::max(0L, std::ftell(mFile)));
}

void LogFile::Rotate() {
    std::fclose(std::exchange(mFile, nullptr));
    std::rename(mPath.c_str(), (mPath + ".1").c_str());
    Open("w");
}

} // namespace peldram
