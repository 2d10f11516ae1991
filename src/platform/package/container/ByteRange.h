// A run of bytes in an open file or in memory. It has no cursor, so any number of threads may read it at once, and it
// keeps reading the file it opened even after another has been renamed over it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace peldram {

class ByteRange {
public:
    static ByteRange OfFile(const std::string& path);
    static ByteRange OfBytes(std::string bytes);

    std::uint64_t Size() const { return mSize; }
    // Where the range begins in its file.
    std::uint64_t Start() const { return mStart; }

    // All three throw when asked for more than there is.
    ByteRange Part(std::uint64_t offset, std::uint64_t size) const;
    void ReadInto(std::uint64_t offset, std::span<char> buffer) const;
    std::string Read(std::uint64_t offset, std::size_t size) const;

private:
    struct Source;

    ByteRange(std::shared_ptr<const Source> source, std::uint64_t start, std::uint64_t size);
    void CheckBounds(std::uint64_t offset, std::uint64_t size) const;

    std::shared_ptr<const Source> mSource;
    std::uint64_t mStart;
    std::uint64_t mSize;
};

} // namespace peldram
