// The result of a raw load: nothing, bytes of its own, or a buffer on loan from the package library. It can be moved
// but not copied, so a borrowed buffer goes back exactly once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace peldram {

class RawData {
public:
    using DestroyBuffer = void (*)(void* buffer);

    // A failed load.
    RawData() = default;
    explicit RawData(std::string data) : mData(std::move(data)) {}
    // Takes over `raw`; null makes a failed load.
    RawData(void* raw, std::size_t count, DestroyBuffer destroy) : mRaw(raw, destroy), mRawCount(count) {}

    bool valid() const { return mRaw || mData; }
    // -1 for a failed load.
    std::int64_t byteCount() const { return valid() ? static_cast<std::int64_t>(View().size()) : -1; }

    // Whether the bytes are on loan from the package library.
    bool IsBorrowed() const { return mRaw != nullptr; }

    // The bytes where they are, without a copy; good until the record is disposed or moved.
    std::string_view View() const;
    // The same address; null when there are no bytes.
    const char* bytep() const { return View().empty() ? nullptr : View().data(); }
    std::uintptr_t dataAddr() const { return reinterpret_cast<std::uintptr_t>(bytep()); }

    // Bytes of the record's own, copied on first use, which outlast Dispose. Null for a failed load.
    const std::string* bytes();
    // Hands the bytes over and leaves a failed load.
    std::optional<std::string> TakeBytes();

    // Gives a borrowed buffer back ahead of the record's end.
    void Dispose() { mRaw.reset(); }

private:
    std::optional<std::string> mData;
    std::unique_ptr<void, DestroyBuffer> mRaw{nullptr, nullptr};
    std::size_t mRawCount = 0;
};

} // namespace peldram
