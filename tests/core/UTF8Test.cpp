#include "core/UTF8.h"

#include <gtest/gtest.h>

namespace peldram {
namespace {

std::u16string Decode(std::string_view bytes, std::size_t room) {
    std::u16string units(room, u'?');
    units.resize(UTF8::Decode(units, bytes));
    return units;
}

TEST(UTF8, StrictDecodingKeepsAllNothingOrWhatCameBefore) {
    const std::string early(32, 'a');
    const std::string late(33, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"Aé中😀 and a long run of ASCII", "Aé中😀 and a long run of ASCII"},
        {"a\xC0\x80", ""},
        {"a\xE0\x9F\xBF", ""},
        {"a\xED\xA0\x80", ""},
        {"a\xF0\x8F\xBF\xBF", ""},
        {late + "\xF4\x90\x80\x80", ""},
        {"a\x80", ""},
        {"a\xFE", ""},
        {"a\xC3z", ""},
        {"a\xF8\x88\x80\x80\x80", ""},
        {"ab\xE2\x82", "ab"},
        {early + "\xF5\x80\x80\x80", ""},
        {late + "\xF5\x80\x80\x80z", late},
    };
    for (const auto& [bytes, kept] : cases) {
        EXPECT_EQ(UTF8::Utf8ToString(bytes), kept) << bytes;
        EXPECT_EQ(Decode(bytes, bytes.size()), ToUtf16(kept)) << bytes;
    }
}

TEST(UTF8, NeverSplitsACharacterAtTheEndOfTheDestination) {
    EXPECT_EQ(Decode("abc", 2), u"ab");
    EXPECT_EQ(Decode("a😀", 2), u"a");
    EXPECT_EQ(Decode("a😀", 3), u"a😀");
    char bytes[4];
    EXPECT_EQ(UTF8::Convert(bytes, u"ab中c"), 2u);
}

TEST(UTF8, EncodesLoneSurrogatesWithoutLosingTheirNeighbours) {
    EXPECT_EQ(UTF8::GetUtf8Cache(u"Aé中😀"), "Aé中😀");
    EXPECT_EQ(UTF8::GetUtf8Cache(std::u16string{0xDC00, 0xD800, u'z', 0xD800}), "\xED\xB0\x80\xED\xA0\x80z");
    EXPECT_EQ(ToUtf8(std::u16string{0xDC00, u'z', 0xD800}), "\uFFFDz\uFFFD");
}

TEST(UTF8, NativeCharsEndInZero) {
    std::size_t units = 9;
    EXPECT_EQ(std::u16string(UTF8::GetNativeChars("é!x", 3, units).get()), u"é!");
    EXPECT_EQ(units, 2u);
    EXPECT_EQ(UTF8::GetNativeChars("a\x80", 2, units)[0], 0);
    EXPECT_EQ(UTF8::GetNativeChars("a", -1, units), nullptr);
}

TEST(UTF8, ForgivingConversionsRoundTripEveryCodePointAndReplaceBadBytes) {
    std::u32string all;
    for (char32_t c = 0; c <= 0x10FFFF; c = c == 0xD7FF ? 0xE000 : c + 1)
        all += c;
    const std::string text = ToUtf8(all);
    EXPECT_TRUE(ToUtf32(text) == all);
    EXPECT_TRUE(ToUtf8(ToUtf16(text)) == text);

    EXPECT_EQ(ToUtf16("a\xFFz\xE2\x82"), u"a\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(RepairUtf8(text), text);
    // Runs of ASCII longer than a word, then a bad byte, an encoded surrogate, an overlong form and a cut-off end.
    EXPECT_EQ(RepairUtf8("0123456789\xFF"
                         "abcdefghij\xED\xA0\x80\xC0\xAF"
                         "é\xE2\x82"),
              "0123456789\uFFFDabcdefghij\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDé\uFFFD\uFFFD");
    EXPECT_EQ(Utf16Length("é😀"), 3u);
}

} // namespace
} // namespace peldram
