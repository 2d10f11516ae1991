// Conversion between UTF-8 and UTF-16. The class UTF8 is the strict codec for files, which yields nothing for a
// malformed text; the free functions are forgiving and serve text that is shown or counted, whatever it holds.
#pragma once

#include "core/memory/NativeMemory.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace peldram {

class UTF8 {
public:
    // The number of units written; one for each source byte is always room enough. Malformed input gives 0, with two
    // exceptions that keep what came before: a sequence cut off by the end, and a value above U+10FFFF after more
    // than 32 units.
    static std::size_t Decode(std::span<char16_t> destination, std::string_view source);
    // The number of bytes written; three for each source unit is always room enough. A lone surrogate takes three
    // bytes, except that a high one at the very end is dropped.
    static std::size_t Convert(std::span<char> destination, std::u16string_view source);

    // As much of the bytes as Decode accepts, which is all of a well-formed text.
    static std::string_view Accepted(std::string_view bytes);
    static std::string Utf8ToString(std::string_view bytes) { return std::string(Accepted(bytes)); }
    static std::string GetString(const char* address, std::ptrdiff_t count);
    static std::string GetString(const char* address) { return GetString(address, BytesCount(address)); }

    // The decoded units with a 0 behind them; null for a negative count.
    static NativeArray<char16_t> GetNativeChars(const char* address, std::ptrdiff_t count, std::size_t& units);
    // The bytes that Convert makes of the text.
    static std::string GetUtf8Cache(std::u16string_view text);

    // Replaces the file with the text, without a byte-order mark. Throws as ReplaceFile does.
    static void SaveText(const std::string& path, std::string_view text);

    static std::ptrdiff_t BytesCount(const char* address);
    static constexpr bool checkTrailing(char byte) { return (byte & 0xC0) == 0x80; }
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the first code point off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
// A surrogate or a value above U+10FFFF is written as U+FFFD.
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t codePoint);

// The bytes as well-formed text, with U+FFFD for each that is not.
std::string RepairUtf8(std::string_view bytes);

std::size_t Utf16Length(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

// for (char32_t c : CodePoints(text))
class CodePoints {
public:
    struct End {};

    explicit CodePoints(std::string_view text) : mRest(text) { ++*this; }

    CodePoints begin() const { return *this; }
    End end() const { return {}; }

    char32_t operator*() const { return mCurrent; }
    bool operator==(End) const { return mAtEnd; }

    CodePoints& operator++() {
        mAtEnd = mRest.empty();
        if (!mAtEnd)
            mCurrent = TakeCodePoint(mRest);
        return *this;
    }

private:
    std::string_view mRest;
    char32_t mCurrent = 0;
    bool mAtEnd = false;
};

} // namespace peldram
