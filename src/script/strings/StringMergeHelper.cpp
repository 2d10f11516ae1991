#include "script/strings/StringMergeHelper.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "script/strings/FormatDigits.h"

#include <charconv>

namespace peldram {
namespace {

[[noreturn]] void Reject(std::size_t position, std::string_view reason) {
    throw FormatError(Format("string.merge error {0} : {1}", position, reason));
}

bool Take(std::string_view& text, char c) {
    const bool found = text.starts_with(c);
    if (found)
        text.remove_prefix(1);
    return found;
}

} // namespace

std::string_view StringMergeHelper::Merge(std::string_view pattern, ScriptValues& values) {
    mSize = 0;
    for (std::string_view rest = pattern;;) {
        const auto brace = std::find_if(rest.begin(), rest.end(), [](char c) { return c == '{' || c == '}'; });
        Append({rest.begin(), brace});
        if (brace == rest.end())
            return {mData, mSize};
        rest = {brace + 1, rest.end()};
        const std::size_t position = pattern.size() - rest.size();
        if (Take(rest, *brace))
            *Extend(1) = *brace;
        else if (*brace == '}')
            Reject(position, "bad escape }");
        else
            AppendArg(TakePlaceholder(rest, position), values);
    }
}

StringMergeHelper::Placeholder StringMergeHelper::TakePlaceholder(std::string_view& rest, std::size_t position) {
    if (rest.starts_with('}') || rest.starts_with(':'))
        Reject(position, "bad arg index");
    Placeholder placeholder{.index = TakeDigits(rest)};
    const bool hasFormat = Take(rest, ':');
    if (hasFormat && !rest.empty()) {
        if (Take(rest, 'D') || Take(rest, 'd'))
            placeholder.kind = MergeArg::D;
        else if (Take(rest, 'X'))
            placeholder.kind = MergeArg::X;
        else if (Take(rest, 'x'))
            placeholder.kind = MergeArg::x;
        else
            Reject(position, "bad arg format");
        placeholder.width = TakeDigits(rest);
    }
    if (rest.empty())
        Reject(position, "not match }");
    if (!Take(rest, '}'))
        Reject(position, hasFormat ? "bad digit char of size" : "bad digit char");
    if (placeholder.width > kMaxWidth)
        Reject(position, "bad arg format");
    return placeholder;
}

void StringMergeHelper::AppendArg(const Placeholder& placeholder, ScriptValues& values) {
    if (!values.Has(placeholder.index))
        return;
    if (placeholder.kind == MergeArg::S)
        return Append(values.Bytes(placeholder.index));

    const double number = values.Number(placeholder.index);
    char digits[16];
    char* end = nullptr;
    if (placeholder.kind == MergeArg::D) {
        const std::int64_t whole = Truncate<std::int32_t>(number);
        if (whole < 0)
            *Extend(1) = '-';
        end = std::to_chars(digits, std::end(digits), std::abs(whole)).ptr;
    } else {
        const auto lowBits = static_cast<std::uint32_t>(Truncate<std::int64_t>(number));
        end = std::to_chars(digits, std::end(digits), lowBits, 16).ptr;
        if (placeholder.kind == MergeArg::X)
            std::transform(digits, end, digits, [](char c) { return ToUpper(c); });
    }
    const std::string_view text(digits, end);
    const std::size_t zeros = placeholder.width - std::min(placeholder.width, text.size());
    std::fill_n(Extend(zeros), zeros, '0');
    Append(text);
}

void StringMergeHelper::Append(std::string_view bytes) {
    std::copy(bytes.begin(), bytes.end(), Extend(bytes.size()));
}

char* StringMergeHelper::Extend(std::size_t count) {
    if (count > mCapacity - mSize) {
        const std::size_t capacity = std::max(mCapacity * 2, mSize + count);
        auto grown = MakeNativeArray<char>(capacity, NativeMemoryType::StringMerge);
        std::copy_n(mData, mSize, grown.get());
        mGrown = std::move(grown);
        mData = mGrown.get();
        mCapacity = capacity;
    }
    mSize += count;
    return mData + mSize - count;
}

} // namespace peldram
