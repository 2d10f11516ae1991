// Builds the text of one string.merge call. "{N}" is value N as text; "{N:Dw}", "{N:Xw}" and "{N:xw}" are its decimal
// or hexadecimal digits, filled with zeros to the optional width w; doubled braces are literal ones.
#pragma once

#include "core/memory/NativeMemory.h"
#include "script/strings/ScriptValues.h"

namespace peldram {

// One per call, on the stack: reading a number as text can run a script's finaliser, which may merge too.
class StringMergeHelper {
public:
    static constexpr std::size_t kMaxWidth = 64000;

    StringMergeHelper() {}
    StringMergeHelper(const StringMergeHelper&) = delete;
    StringMergeHelper& operator=(const StringMergeHelper&) = delete;

    // The result lives in this object. A malformed template throws FormatError.
    std::string_view Merge(std::string_view pattern, ScriptValues& values);

private:
    enum class MergeArg { S, D, X, x };

    struct Placeholder {
        std::size_t index = 0;
        MergeArg kind = MergeArg::S;
        std::size_t width = 0;
    };

    static constexpr std::size_t pageSize = 4000;

    static Placeholder TakePlaceholder(std::string_view& rest, std::size_t position);
    void AppendArg(const Placeholder& placeholder, ScriptValues& values);
    void Append(std::string_view bytes);
    char* Extend(std::size_t count);

    // Nearly every result fits here, and then nothing is allocated.
    char mFirstPage[pageSize];
    NativeArray<char> mGrown;
    char* mData = mFirstPage;
    std::size_t mSize = 0;
    std::size_t mCapacity = pageSize;
};

} // namespace peldram
