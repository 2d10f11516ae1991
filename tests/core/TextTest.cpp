#include "core/Text.h"

#include <gtest/gtest.h>

namespace peldram {
namespace {

TEST(Text, NamesCompareWithEveryLetterFoldedAndBadBytesKept) {
    struct Case {
        std::string_view a, b;
        int order;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"h/ä", "h/Ä", 0},
             {"ÉTÉ", "été", 0},
             {"ſ", "S", 0},
             {"ǆ", "Ǆ", 0},
             {"Ă", "ă", 0},
             {"Σ", "ς", 0},
             {"ß", "SS", 1},
             {"A_b", "AB", 1},
             {"ab", "abc", -1},
             {"z", "ä", -1},
             {"\xff", "\xfe", 1},
             {"a\xc3", "A\xc3", 0},
             {"\xc3\xa4", "\xc3", 1},
         }) {
        EXPECT_EQ(CompareIgnoreCase(c.a, c.b), c.order) << c.a << " " << c.b;
        EXPECT_EQ(CompareIgnoreCase(c.b, c.a), -c.order) << c.a << " " << c.b;
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.order == 0) << c.a << " " << c.b;
    }
    EXPECT_EQ(FoldCase("png/äpfel\xff"), "PNG/ÄPFEL\xff");
    EXPECT_TRUE(StartsWithIgnoreCase("Ärger/x", "ä"));
    EXPECT_TRUE(EndsWithIgnoreCase("x/ÄPFEL", "äpfel"));
    EXPECT_FALSE(StartsWithIgnoreCase("ä", "äa"));
}

// What is cut off is the part of the text that matched, which can be longer or shorter than the prefix.
TEST(Text, APrefixThatMatchesIgnoringCaseIsMeasuredInTheText) {
    struct Case {
        std::string_view text, prefix;
        std::optional<std::size_t> matched;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"SV/file/x", "sv/file/", 8},
             {"ſv/file/x", "sv/file/", 9},
             {"sv/file/x", "ſv/file/", 8},
             {"ıx", "I", 2},
             {"Ix", "ı", 1},
             {"Äpfel", "ä", 2},
             {"x", "", 0},
             {"ſ", "ſv", std::nullopt},
             {"sx", "ſv", std::nullopt},
             {"\xc3\xa4", "\xc3", std::nullopt},
             {"a\xc3x", "A\xc3", 2},
         })
        EXPECT_EQ(MatchPrefixIgnoreCase(c.text, c.prefix), c.matched) << c.text << " " << c.prefix;
}

} // namespace
} // namespace peldram
