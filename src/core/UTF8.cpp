/*
 * Decodes every UTF-8 sequence through ReadSequence, whose verdict the callers treat in two ways.
 * Decode and Accepted stop at the first bad sequence and either keep or discard what came before,
 * by one shared rule. TakeCodePoint instead replaces a bad byte and goes on, and CodePoints, the
 * UTF-16 and UTF-32 conversions and RepairUtf8 build on it. In the other direction TakeUnits joins
 * surrogate pairs and WriteBytes encodes the result.
 */
#include "core/UTF8.h"

#include "core/Files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace peldram {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstPairedCodePoint = 0x10000;
// A value that is too large this early condemns the whole text; later it only ends it.
constexpr std::size_t kEarlyUnits = 32;

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

std::size_t UnitsOf(char32_t c) {
    return c < kFirstPairedCodePoint ? 1 : 2;
}

enum class Verdict { Good, Malformed, CutOff, TooLarge };

// The value and length count only with Good; otherwise they stay 0, so a caller must choose its
// own step forward.
struct Sequence {
    Verdict verdict;
    char32_t value = 0;
    std::size_t length = 0;
};

// The obsolete five- and six-byte forms count too, since at the end of a text they are cut off rather than malformed.
std::size_t TrailingCount(unsigned char lead) {
    // Trailing bytes, C0 and C1 (which could only start overlong forms), FE and FF cannot lead.
    // Since ASCII is handled earlier, 0 means malformed.
    if (lead < 0xC2 || lead > 0xFD)
        return 0;
    return lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : lead < 0xFC ? 4 : 5;
}

Sequence ReadSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {Verdict::Good, lead, 1};
    const std::size_t trailing = TrailingCount(lead);
    // This comes before the trailing bytes are looked at, so E2 41 at the end of a text is CutOff,
    // although 41 is no trailing byte.
    if (trailing >= text.size())
        return {Verdict::CutOff};
    if (trailing == 0 || trailing > 3)
        return {Verdict::Malformed};

    // The mask keeps the lead's payload: five, four or three bits. E2 82 AC starts with 2, becomes
    // 0x82 and then 0x20AC.
    char32_t value = lead & (0x3F >> trailing);
    for (const char byte : text.substr(1, trailing)) {
        if (!UTF8::checkTrailing(byte))
            return {Verdict::Malformed};
        value = value << 6 | (byte & 0x3F);
    }
    // The least value that needs each number of trailing bytes. It rejects overlong forms: E0 80
    // 80 gives 0, below 0x800.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, kFirstPairedCodePoint};
    if (value < kLeast[trailing] || IsSurrogate(value))
        return {Verdict::Malformed};
    // F4 90 80 80 (0x110000) is Malformed and condemns the text wherever it stands; the leads F5
    // to F7 give TooLarge, which depends on the position.
    if (value > kLastCodePoint)
        return {lead == 0xF4 ? Verdict::Malformed : Verdict::TooLarge};
    return {Verdict::Good, value, trailing + 1};
}

// Exactly 32 units are still early; from 33 on the text before is kept.
bool KeepsWhatCameBefore(Verdict verdict, std::size_t units) {
    return verdict == Verdict::CutOff || (verdict == Verdict::TooLarge && units > kEarlyUnits);
}

// Most files are nearly all ASCII, so runs of it are skipped a word at a time.
std::size_t AsciiRun(std::string_view text) {
    std::size_t run = 0;
    // The mask tests the top bit of eight bytes at once, and memcpy permits any alignment. The
    // loop below then finds the exact end within the last word.
    for (std::uint64_t word; run + sizeof word <= text.size(); run += sizeof word) {
        std::memcpy(&word, text.data() + run, sizeof word);
        if (word & 0x8080808080808080)
            break;
    }
    while (run < text.size() && !(text[run] & 0x80))
        ++run;
    return run;
}

std::size_t WriteUnits(char32_t c, char16_t* out) {
    if (c < kFirstPairedCodePoint) {
        out[0] = static_cast<char16_t>(c);
        return 1;
    }
    // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. The low half needs no
    // subtraction, as 0x10000 has no bits there. The caller must have made sure of room for both
    // units.
    out[0] = static_cast<char16_t>(0xD800 + ((c - kFirstPairedCodePoint) >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    return 2;
}

std::size_t BytesOf(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < kFirstPairedCodePoint ? 3 : 4;
}

std::size_t WriteBytes(char32_t c, char* out) {
    constexpr unsigned char kLeadMark[] = {0, 0, 0xC0, 0xE0, 0xF0};
    const std::size_t length = BytesOf(c);
    // Fills from the back, six bits at a time, until only the lead's bits remain: 0x20AC writes
    // AC, then 82, and the remaining 2 makes E2.
    for (std::size_t i = length - 1; i > 0; --i, c >>= 6)
        out[i] = static_cast<char>(0x80 | (c & 0x3F));
    out[0] = static_cast<char>(kLeadMark[length] | c);
    return length;
}

// A pair is joined; a lone surrogate comes back as it is.
char32_t TakeUnits(std::u16string_view& text) {
    const char32_t first = text[0];
    text.remove_prefix(1);
    if (!IsHighSurrogate(first) || text.empty() || (text[0] & 0xFC00) != 0xDC00)
        return first;
    const char32_t second = text[0];
    text.remove_prefix(1);
    // The reverse of WriteUnits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return kFirstPairedCodePoint + ((first - 0xD800) << 10) + (second - 0xDC00);
}

} // namespace

std::size_t UTF8::Decode(std::span<char16_t> destination, std::string_view source) {
    std::size_t units = 0;
    while (!source.empty() && units < destination.size()) {
        // Cutting the source to the room left keeps the copy within the destination.
        if (const std::size_t run = AsciiRun(source.substr(0, destination.size() - units))) {
            std::copy_n(source.data(), run, destination.data() + units);
            source.remove_prefix(run);
            units += run;
            continue;
        }
        const Sequence next = ReadSequence(source);
        // On a result of 0 the destination may already hold units, so only the returned count
        // tells what is valid.
        if (next.verdict != Verdict::Good)
            return KeepsWhatCameBefore(next.verdict, units) ? units : 0;
        // A pair is written whole or not at all. Input behind a full destination is not examined.
        if (UnitsOf(next.value) > destination.size() - units)
            break;
        units += WriteUnits(next.value, destination.data() + units);
        source.remove_prefix(next.length);
    }
    return units;
}

std::size_t UTF8::Convert(std::span<char> destination, std::u16string_view source) {
    std::size_t bytes = 0;
    while (!source.empty()) {
        const char32_t c = TakeUnits(source);
        // TakeUnits has already removed the unit, so an empty source means that this high
        // surrogate was the last one.
        if ((IsHighSurrogate(c) && source.empty()) || BytesOf(c) > destination.size() - bytes)
            break;
        bytes += WriteBytes(c, destination.data() + bytes);
    }
    return bytes;
}

std::string_view UTF8::Accepted(std::string_view bytes) {
    std::size_t end = 0;
    while ((end += AsciiRun(bytes.substr(end))) < bytes.size()) {
        const Sequence next = ReadSequence(bytes.substr(end));
        if (next.verdict != Verdict::Good) {
            const std::string_view before = bytes.substr(0, end);
            // Decode's rule counts UTF-16 units, not bytes, so the accepted part is measured in
            // units to reach the same decision.
            return KeepsWhatCameBefore(next.verdict, Utf16Length(before)) ? before : bytes.substr(0, 0);
        }
        end += next.length;
    }
    return bytes;
}

std::string UTF8::GetString(const char* address, std::ptrdiff_t count) {
    return count > 0 ? Utf8ToString({address, static_cast<std::size_t>(count)}) : std::string();
}

NativeArray<char16_t> UTF8::GetNativeChars(const char* address, std::ptrdiff_t count, std::size_t& units) {
    units = 0;
    if (count < 0)
        return nullptr;
    const auto size = static_cast<std::size_t>(count);
    // One unit per byte suffices, and the extra one holds the closing 0, even when malformed input
    // leaves no units.
    NativeArray<char16_t> chars = MakeNativeArray<char16_t>(size + 1, NativeMemoryType::None);
    units = Decode({chars.get(), size}, {address, size});
    chars[units] = 0;
    return chars;
}

std::string UTF8::GetUtf8Cache(std::u16string_view text) {
    // A single unit needs at most three bytes and a pair only four, so Convert never runs out of
    // room here.
    std::string bytes(3 * text.size(), '\0');
    bytes.resize(Convert(bytes, text));
    return bytes;
}

void UTF8::SaveText(const std::string& path, std::string_view text) {
    ReplaceFile(path, text);
}

std::ptrdiff_t UTF8::BytesCount(const char* address) {
    return address ? static_cast<std::ptrdiff_t>(std::strlen(address)) : 0;
}

char32_t TakeCodePoint(std::string_view& text) {
    const Sequence next = ReadSequence(text);
    const bool good = next.verdict == Verdict::Good;
    // A bad sequence costs one byte, so that valid text behind it survives: E2 41 42 reads as
    // U+FFFD, "A", "B". Removing at least one byte also lets every loop over this function end.
    text.remove_prefix(good ? next.length : 1);
    return good ? next.value : kReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (IsSurrogate(codePoint) || codePoint > kLastCodePoint)
        codePoint = kReplacementCharacter;
    char bytes[4];
    text.append(bytes, WriteBytes(codePoint, bytes));
}

std::u16string ToUtf16(std::string_view text) {
    // Enough room, since four bytes make two units and a malformed byte makes one.
    std::u16string units(text.size(), u'\0');
    std::size_t count = 0;
    for (const char32_t c : CodePoints(text))
        count += WriteUnits(c, units.data() + count);
    units.resize(count);
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codePoints;
    for (const char32_t c : CodePoints(text))
        codePoints += c;
    return codePoints;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    // Unlike Convert, this turns lone surrogates into U+FFFD, by way of AppendCodePoint.
    while (!text.empty())
        AppendCodePoint(bytes, TakeUnits(text));
    return bytes;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text)
        AppendCodePoint(bytes, c);
    return bytes;
}

std::string ToUtf8(char32_t codePoint) {
    return ToUtf8(std::u32string_view(&codePoint, 1));
}

std::string RepairUtf8(std::string_view bytes) {
    std::string repaired;
    repaired.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t run = AsciiRun(bytes);
        repaired += bytes.substr(0, run);
        bytes.remove_prefix(run);
        if (!bytes.empty())
            AppendCodePoint(repaired, TakeCodePoint(bytes));
    }
    return repaired;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // A malformed byte counts as one unit, so this agrees with the length of ToUtf16.
    for (const char32_t c : CodePoints(text))
        units += UnitsOf(c);
    return units;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

} // namespace peldram
