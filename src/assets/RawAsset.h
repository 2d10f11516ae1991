// A loaded file as an object. Its holders share it and none of them can empty it for the others: a holder that is done
// drops its pointer, and the last one gives the memory back.
#pragma once

#include "core/memory/NativeMemory.h"
#include "core/memory/RawData.h"

#include <optional>
#include <string>
#include <string_view>

namespace peldram {

class RawAsset {
public:
    RawAsset(std::string_view file, RawData data);

    // The file's name without its folders.
    const std::string& name() const { return mName; }

    std::string_view bytes() const { return mData.View(); }
    const char* bytep() const { return bytes().data(); }
    std::size_t byteCount() const { return bytes().size(); }

    // Empty when the bytes are not UTF-8.
    std::string_view text() const;

    // The text as UTF-16 with a 0 behind it, made on first use.
    const char16_t* charp() const;
    std::size_t charCount() const;

private:
    std::string mName;
    RawData mData;
    mutable std::optional<std::string_view> mText;
    mutable NativeArray<char16_t> mCharp;
    mutable std::size_t mCharc = 0;
};

using RawAssetPtr = std::shared_ptr<RawAsset>;

} // namespace peldram
