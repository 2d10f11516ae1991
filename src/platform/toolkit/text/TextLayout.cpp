/*
 * Walks the text once, placing each character after the one before and noting the last place where
 * the line may break. When a character passes the width, the line ends at that place, or else
 * right before the character, and what follows the break moves to a new line. Indices count the
 * stored characters, not bytes, and control characters are not stored.
 */
#include "platform/toolkit/text/TextLayout.h"

#include "core/UTF8.h"

#include <algorithm>

namespace peldram {

namespace {

// Scripts that are written without spaces, with their punctuation.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ,.;:!?)、。，．：；！？）》」』】”’…";
    constexpr std::u32string_view kNeverLast = U"(（《「『【“‘";
    // A run of spaces breaks only after its last one, so the next line never starts with a space
    // from the run.
    if (before == ' ')
        return after != ' ';
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace

void TextLayout::Arrange(std::string_view text, TextMetrics& metrics, float maxWidth) {
    characters.clear();
    lines.clear();
    size = {};
    cutsWord = false;

    std::size_t lineBegin = 0;
    std::size_t lastBreak = 0;
    const auto widthUpTo = [&](std::size_t end) {
        return end > lineBegin ? characters[end - 1].x + characters[end - 1].advance : 0.f;
    };
    const auto endLine = [&](std::size_t end, std::size_t next) {
        lines.push_back({lineBegin, end, widthUpTo(end)});
        size.x = std::max(size.x, lines.back().width);
        // While both are equal, the new line has no place to break yet.
        lineBegin = lastBreak = next;
    };
    const auto wrapBefore = [&](std::size_t next) {
        // The dropped spaces stay in the list, outside the range of either line.
        std::size_t end = next;
        while (end > lineBegin && characters[end - 1].code == ' ')
            --end;
        endLine(end, next);
        const float shift = characters[next].x;
        for (std::size_t i = next; i < characters.size(); ++i)
            characters[i].x -= shift;
    };

    for (char32_t code : CodePoints(text)) {
        const std::size_t index = characters.size();
        // The line feed itself is skipped below as a control character.
        if (code == '\n')
            endLine(index, index);
        if (code == '\t')
            code = ' ';
        if (code < ' ')
            continue;

        float x = widthUpTo(index);
        if (index > lineBegin) {
            const char32_t before = characters.back().code;
            x += metrics.Kerning(before, code);
            if (MayBreakBetween(before, code))
                lastBreak = index;
        }
        characters.push_back({code, x, metrics.Advance(code)});

        // Spaces may hang over the edge, since a wrap drops them.
        while (code != ' ' && index > lineBegin && widthUpTo(index + 1) > maxWidth) {
            // With characters 1 em wide and a limit of 5, "abc de" passes the limit at the "e":
            // the line "abc" ends, and "d" and "e" move to 0 and 1. The loop runs again if the
            // moved part is still too wide; a lone character always stays.
            cutsWord |= lastBreak == lineBegin;
            wrapBefore(lastBreak > lineBegin ? lastBreak : index);
        }
    }
    endLine(characters.size(), characters.size());
    size.y = static_cast<float>(lines.size()) * metrics.LineHeight();
}

} // namespace peldram
