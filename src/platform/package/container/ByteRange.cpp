/*
 * Reads bounded runs of bytes from a shared source, which is either an open file or a string.
 * Parts share that source and differ only in start and size, and the file closes when the last
 * range using it goes.
 */
#include "platform/package/container/ByteRange.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace peldram {

struct ByteRange::Source {
    Source() = default;
    // A copy would close the same descriptor a second time.
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        if (file >= 0)
            close(file);
    }

    // Negative means that the bytes are in memory.
    int file = -1;
    std::string memory;
};

ByteRange::ByteRange(std::shared_ptr<const Source> source, std::uint64_t start, std::uint64_t size)
    : mSource(std::move(source)), mStart(start), mSize(size) {}

ByteRange ByteRange::OfFile(const std::string& path) {
    const auto source = std::make_shared<Source>();
    // Without O_NONBLOCK a pipe of that name would hold the caller for ever.
    source->file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    // The source already owns the descriptor, so throwing from here on closes it.
    if (source->file < 0 || fstat(source->file, &status) != 0)
        throw std::system_error(errno, std::generic_category());
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error("it is not a file");
    return {source, 0, static_cast<std::uint64_t>(status.st_size)};
}

ByteRange ByteRange::OfBytes(std::string bytes) {
    const auto source = std::make_shared<Source>();
    source->memory = std::move(bytes);
    return {source, 0, source->memory.size()};
}

void ByteRange::CheckBounds(std::uint64_t offset, std::uint64_t size) const {
    // Subtracting avoids a sum that could wrap. With 100 bytes, offset 90 and size 20 fail because
    // 20 exceeds the 10 left.
    if (offset > mSize || size > mSize - offset)
        throw std::runtime_error("it is cut short");
}

ByteRange ByteRange::Part(std::uint64_t offset, std::uint64_t size) const {
    CheckBounds(offset, size);
    return {mSource, mStart + offset, size};
}

void ByteRange::ReadInto(std::uint64_t offset, std::span<char> buffer) const {
    CheckBounds(offset, buffer.size());
    // From here the offset counts from the start of the source: offset 8 in a part that starts at
    // 112 is byte 120.
    offset += mStart;
    if (mSource->file < 0) {
        mSource->memory.copy(buffer.data(), buffer.size(), offset);
        return;
    }
    // pread may deliver less than asked or be interrupted, so the loop goes on until the buffer is
    // full. Nothing read while bytes are still wanted means the file has shrunk since it was
    // opened.
    while (!buffer.empty()) {
        const ssize_t count = pread(mSource->file, buffer.data(), buffer.size(), static_cast<off_t>(offset));
        if (count > 0) {
            buffer = buffer.subspan(static_cast<std::size_t>(count));
            offset += static_cast<std::uint64_t>(count);
        } else if (count == 0) {
            throw std::runtime_error("it is cut short");
        } else if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category());
        }
    }
}

std::string ByteRange::Read(std::uint64_t offset, std::size_t size) const {
    // Checked before the string is made, so a bad size cannot cause a huge allocation.
    CheckBounds(offset, size);
    std::string bytes(size, '\0');
    ReadInto(offset, bytes);
    return bytes;
}

} // namespace peldram
