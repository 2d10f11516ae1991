/*
 * Checks text formatting with .NET-style patterns, and number conversion and parsing at their
 * limits. The formatting cases pair a finished string with the wanted one, while bad patterns must
 * throw and never yield partial text.
 */
#include "core/Format.h"

#include "core/Numbers.h"

#include <gtest/gtest.h>

namespace peldram {
namespace {

TEST(Format, ComposesIndexAlignmentAndFormatPart) {
    // Widths count UTF-16 units, not bytes: `字b` is 2 and gets two spaces for width 4, while `𝄞`
    // is 2 and gets one for width 3. Text longer than its width is not cut.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{0}{1}", "a", 2), "2a2"},
        {Format("{{{0}}} }}{{", true), "{True} }{"},
        {Format("[{0,4}|{0,-4}|{0,1}]", "字b"), "[  字b|字b  |字b]"},
        {Format("[{0,3}]", "𝄞"), "[ 𝄞]"},
        {Format("{0} {1} {2} {3}", 0.1f, 3.0, 1e21, -INFINITY), "0.1 3 1E+21 -Infinity"},
        {Format("{0:D4} {0:X8} {1:x}", -7, 255u), "-0007 FFFFFFF9 ff"},
        {Format("{0:F0} {1:F2} {2:F1} {3:F4}", 2.5, 0.125, 7, 1.0 / 3), "3 0.13 7.0 0.3333"},
        {Format("{0:N0} {1:N}", -1234567, 999.999), "-1,234,567 1,000.00"},
        {Format("{0:N0} {1:N1}", 123456, -999.0), "123,456 -999.0"},
        {Format("{0:E2} {1:P0} {0:G2}", 1234.5, 0.25), "1.23E+003 25 % 1.2E+03"},
        {Format("{0:00} {1:0.0#} {2:#,##0 kB} {3:0%} {4:#.#}", 5, -1.5, 12345, 0.5, 0.25), "05 -1.5 12,345 kB 50% .3"},
    };
    for (const auto& [got, wanted] : cases)
        EXPECT_EQ(got, wanted);
}

TEST(Format, RefusesMalformedPatterns) {
    // The only argument is the double 1.5, so `{1}` names nothing and `{0:D}`, which is for
    // integers, does not apply.
    for (const char* pattern :
         {"{", "}", "{}", "{1}", "{-0}", "{a}", "{0,}", "{0,99999999}", "{0{0}}", "{0:D}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
}

TEST(Numbers, CastsAreDefinedForEveryInput) {
    EXPECT_EQ(Truncate(-1.9), -1);
    EXPECT_EQ(Truncate(0.7f * 100), 70);
    // 2147483648 is one above the largest int, so it is clamped; NAN becomes 0.
    EXPECT_EQ(Truncate(2147483648.f), INT32_MAX);
    EXPECT_EQ(Truncate<std::int64_t>(-1e300), INT64_MIN);
    EXPECT_EQ(Truncate<std::uint8_t>(-3.0), 0);
    EXPECT_EQ(Truncate(NAN), 0);
    // A half goes to the even neighbour here, whereas F0 turns 2.5 into 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    // The true difference is 5 - 2^32, which wraps to 5.
    EXPECT_EQ(WrappingSub(INT32_MIN + 4, INT32_MAX), 5);
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-1.5e1"), -15.f);
    for (const char* text : {"", "12a", "+-1", "1.5", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

} // namespace
} // namespace peldram
