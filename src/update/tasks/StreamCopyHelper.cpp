#include "update/tasks/StreamCopyHelper.h"

#include "core/Files.h"
#include "core/Format.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace peldram {
namespace {

constexpr std::size_t kChunkSize = 2048;

} // namespace

void StreamCopyHelper::StartCopy(const std::string& path, Mode mode, std::int64_t most) {
    mPath = path;
    mMode = mode;
    mMost = most;
    const int file = OpenToAppend(path);
    mOutStream.reset(fdopen(file, "ab"));
    if (!mOutStream) {
        close(file);
        FailToWrite();
    }
    std::setvbuf(mOutStream.get(), mBuff.data(), _IOFBF, mBuff.size());
    mCount = static_cast<std::int64_t>(std::filesystem::file_size(path));
    SetState({.errstr = ""});
}

void StreamCopyHelper::Write(std::string_view bytes) {
    if (bytes.empty())
        return;
    const bool rewrites = std::exchange(mMode, Mode::Append) == Mode::Rewrite;
    // Checked where the bytes arrive: a server that never stops would otherwise fill the disk between two looks.
    if ((rewrites ? 0 : mCount.load()) + std::ssize(bytes) > mMost)
        Outgrown();
    if (rewrites) {
        if (ftruncate(fileno(mOutStream.get()), 0) != 0)
            FailToWrite();
        mCount = 0;
    }
    for (std::size_t start = 0; start < bytes.size(); start += kChunkSize) {
        const std::string_view chunk = bytes.substr(start, kChunkSize);
        if (std::fwrite(chunk.data(), 1, chunk.size(), mOutStream.get()) != chunk.size())
            FailToWrite();
    }
    // What is counted must be in the file, also if the process is killed now.
    if (std::fflush(mOutStream.get()) != 0)
        FailToWrite();
    mCount += std::ssize(bytes);
}

void StreamCopyHelper::EndCopy(std::optional<std::string> error) {
    mOutStream.reset();
    if (error)
        fireError(std::move(*error));
    else
        finished();
}

void StreamCopyHelper::Stop() {
    mOutStream.reset();
    End();
}

void StreamCopyHelper::Outgrown() {
    mOutStream.reset();
    RemoveFile(mPath);
    mCount = 0;
    throw std::length_error(Format("the server sends more than the {0} bytes of {1}", mMost, mPath));
}

void StreamCopyHelper::FailToWrite() const {
    throw std::system_error(errno, std::generic_category(), "cannot write " + mPath);
}

} // namespace peldram
