// The second half of a download: the task that writes the body to its file and counts the bytes. One serves all the
// downloads of a run, one after the other.
#pragma once

#include "update/tasks/AsyncTask.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace peldram {

class StreamCopyHelper final : public AsyncTask {
public:
    enum class Mode {
        Append,
        // The first byte replaces all that the file holds.
        Rewrite,
    };

    StreamCopyHelper() { finished(); }

    // The bytes in the file.
    std::int64_t countOfFinished() const { return mCount; }

    // For the download's thread. The first two throw std::system_error. The file may never hold more than `most`
    // bytes: the piece that would take it past that is not written, the file is deleted, since what it holds is not
    // what was asked for, and Write throws std::length_error.
    void StartCopy(const std::string& path, Mode mode, std::int64_t most);
    void Write(std::string_view bytes);
    // Closes the file before the task ends, so that the script finds it complete.
    void EndCopy(std::optional<std::string> error = std::nullopt);

    // For the main thread, once the download's thread is gone. The file keeps what has arrived.
    void Stop();

private:
    [[noreturn]] void FailToWrite() const;
    [[noreturn]] void Outgrown();

    std::string mPath;
    // Gathers the chunks of one delivery, so that they cost one system call.
    std::vector<char> mBuff = std::vector<char>(128 * 1024);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> mOutStream{nullptr, std::fclose};
    Mode mMode = Mode::Append;
    std::int64_t mMost = 0;
    std::atomic<std::int64_t> mCount = 0;
};

} // namespace peldram
