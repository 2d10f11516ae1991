// Text files that a person may have saved from an editor, which can put a byte-order mark in front.
#pragma once

#include <string>
#include <string_view>

namespace peldram {

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";

// The text as well-formed UTF-8 without the mark. A mark for UTF-16, in either byte order, selects that encoding.
std::string DecodeTextFile(std::string_view bytes);

} // namespace peldram
