/*
 * Picks the encoding by the leading mark, assembles UTF-16 units by hand where needed, and repairs
 * whatever is malformed.
 */
#include "core/TextFile.h"

#include "core/UTF8.h"

namespace peldram {

std::string DecodeTextFile(std::string_view bytes) {
    constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
    if (!bytes.starts_with(kUtf16LittleEndianMark) && !bytes.starts_with(kUtf16BigEndianMark))
        return RepairUtf8(WithoutByteOrderMark(bytes));

    // The offset of the low byte within each pair: after FE FF, the bytes 00 41 give 0x41.
    const std::size_t low = bytes.starts_with(kUtf16LittleEndianMark) ? 0 : 1;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    std::u16string units;
    // Starts behind the mark; an odd last byte is dropped.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2)
        units += static_cast<char16_t>(byte(at + low) | byte(at + 1 - low) << 8);
    return ToUtf8(units);
}

} // namespace peldram
