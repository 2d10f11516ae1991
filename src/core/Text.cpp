/*
 * Works byte by byte, which leaves multi-byte characters whole because the ASCII conversions
 * ignore bytes above 0x7F. Trim and Split return views into the caller's text, which must outlive
 * them; the case functions and ReplaceAll build new strings.
 */
#include "core/Text.h"

#include <algorithm>

namespace peldram {

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = ToLower(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = ToUpper(c);
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // A text of n bytes has at most n separators, so n + 1 pieces never reach the limit.
    return Split(text, separator, text.size() + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t maxPieces) {
    std::vector<std::string_view> pieces;
    // The limit is tested before searching: "a,b,c" with 2 gives "a" and "b,c", while 0 or 1 gives
    // the whole text as one piece.
    for (std::size_t end; pieces.size() + 1 < maxPieces && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace peldram
