// Small operations on UTF-8 text. ToLower and ToUpper change ASCII letters only; names are compared ignoring case
// through FoldCase, for every letter and in the same way in every locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The one folding of letter case that names go through: each character becomes its simple upper case, by the
// Unicode character database and without regard to a language. A byte that is no part of a character stays.
char32_t FoldCase(char32_t codePoint);
std::string FoldCase(std::string_view text);
// The same into a buffer that may be reused.
void FoldCase(std::string_view text, std::string& folded);
// The order of the folded texts' bytes: -1, 0 or 1. For ASCII this is ordering by upper-case letters.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
// How many bytes at the start of `text` match `prefix` ignoring case: the length to cut when the prefix is removed. It
// need not be the prefix's own length, since "ſ" (two bytes) matches "s" (one). Nothing when the text does not start
// so.
std::optional<std::size_t> MatchPrefixIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

std::string_view Trim(std::string_view text);

// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The last piece takes all that is left, separators included.
std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t maxPieces);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Lets an unordered container with std::string keys be searched by string_view, together with std::equal_to<>.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace peldram
