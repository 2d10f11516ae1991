#include "script/strings/PackFormat.h"

#include "core/Numbers.h"
#include "script/strings/FormatDigits.h"

#include <bit>
#include <cstring>

namespace peldram {
namespace {

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

char TakeLetter(std::string_view& format) {
    const char letter = format.front();
    format.remove_prefix(1);
    return letter;
}

[[noreturn]] void RejectLetter(char letter) {
    throw PackError(std::string("bad format char : ") + letter);
}

// Appends exactly `size` bytes.
void AppendField(std::string& record, std::string_view bytes, std::size_t size) {
    if (size > kMaxPackedSize - record.size())
        throw PackError("pack buffer overflow");
    const std::size_t end = record.size() + size;
    record += bytes.substr(0, size);
    record.resize(end);
}

void AppendInteger(std::string& record, std::uint64_t value, std::size_t size) {
    AppendField(record, {reinterpret_cast<const char*>(&value), sizeof value}, size);
}

void PackField(std::string& record, std::string_view& format, ScriptValues& values, std::size_t index) {
    const auto whole = [&] { return static_cast<std::uint64_t>(Truncate<std::int64_t>(values.Number(index))); };
    switch (const char letter = TakeLetter(format)) {
    case 'B':
    case 'b':
        return AppendInteger(record, whole(), 1);
    case 'H':
    case 'h':
        return AppendInteger(record, whole(), 2);
    case 'I':
    case 'i':
        return AppendInteger(record, whole(), 4);
    case 'L':
    case 'l':
        return AppendInteger(record, values.ULong(index), 8);
    case 'c':
        return AppendField(record, values.Bytes(index), TakeDigits(format));
    case 'z': {
        const std::string_view bytes = values.Bytes(index);
        return AppendField(record, bytes, bytes.size() + 1);
    }
    default:
        RejectLetter(letter);
    }
}

std::string_view TakeBytes(std::string_view& data, std::size_t size, const char* whenShort) {
    if (size > data.size())
        throw PackError(whenShort);
    const std::string_view bytes = data.substr(0, size);
    data.remove_prefix(size);
    return bytes;
}

template <class Stored, class Result = double>
Result TakeNumber(std::string_view& data) {
    Stored value;
    std::memcpy(&value, TakeBytes(data, sizeof value, "unpack load overflow").data(), sizeof value);
    return value;
}

UnpackedValue UnpackField(std::string_view& format, std::string_view& data) {
    switch (const char letter = TakeLetter(format)) {
    case 'B':
        return TakeNumber<std::uint8_t>(data);
    case 'b':
        return TakeNumber<std::int8_t>(data);
    case 'H':
        return TakeNumber<std::uint16_t>(data);
    case 'h':
        return TakeNumber<std::int16_t>(data);
    case 'I':
        return TakeNumber<std::uint32_t>(data);
    case 'i':
        return TakeNumber<std::int32_t>(data);
    case 'L':
    case 'l':
        return TakeNumber<std::uint64_t, std::uint64_t>(data);
    case 'd':
        return TakeNumber<double>(data);
    case 'f':
        return TakeNumber<float>(data);
    case 'c':
        return TakeBytes(data, TakeDigits(format), "unpack push_string overflow");
    case 'z': {
        const std::string_view text = data.substr(0, data.find('\0'));
        TakeBytes(data, text.size() + 1, "bad null ending string");
        return text;
    }
    default:
        RejectLetter(letter);
    }
}

} // namespace

std::string PackRecord(std::string_view format, ScriptValues& values) {
    std::string record;
    for (std::size_t index = 0; !format.empty(); ++index)
        PackField(record, format, values, index);
    return record;
}

std::vector<UnpackedValue> UnpackRecord(std::string_view format, std::string_view data) {
    std::vector<UnpackedValue> values;
    while (!format.empty())
        values.push_back(UnpackField(format, data));
    return values;
}

} // namespace peldram
