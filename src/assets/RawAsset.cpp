/*
 * Derives a file's text forms on first request and keeps them for later calls.
 */
#include "assets/RawAsset.h"

#include "core/UTF8.h"

namespace peldram {

// Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole name stays.
RawAsset::RawAsset(std::string_view file, RawData data)
    : mName(file.substr(file.find_last_of("/\\") + 1)), mData(std::move(data)) {}

std::string_view RawAsset::text() const {
    if (!mText)
        mText = UTF8::Accepted(bytes());
    return *mText;
}

const char16_t* RawAsset::charp() const {
    if (!mCharp)
        mCharp = UTF8::GetNativeChars(bytep(), static_cast<std::ptrdiff_t>(byteCount()), mCharc);
    return mCharp.get();
}

std::size_t RawAsset::charCount() const {
    // Fills mCharc if no one has asked for the characters yet.
    charp();
    return mCharc;
}

} // namespace peldram
