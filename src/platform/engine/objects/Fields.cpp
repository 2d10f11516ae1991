/*
 * Reads basic engine types from a FieldReader and reports values of the wrong shape or range
 * through its Fail. ReadFloats serves the vectors, the rectangle and the list form of a colour,
 * passing each number through the float overload.
 */
#include "platform/engine/objects/Fields.h"

#include "core/Format.h"

#include <charconv>
#include <cmath>

namespace peldram {
namespace {

// Fills the targets in order, from an array of at least `least` numbers.
void ReadFloats(const FieldReader& reader, std::initializer_list<float*> targets, std::size_t least) {
    std::size_t count = 0;
    reader.ForEachElement([&](const FieldReader& element) {
        // Surplus elements are counted but not stored, so the check after the loop notices them
        // and nothing is written past the targets.
        if (count < targets.size())
            ReadField(element, *targets.begin()[count]);
        ++count;
    });
    if (count < least || count > targets.size())
        reader.Fail(Format("expected {0} numbers", targets.size()));
}

} // namespace

void ReadField(const FieldReader& reader, bool& value) {
    value = reader.Bool();
}

void ReadField(const FieldReader& reader, float& value) {
    const double number = reader.Number();
    // Negated so that a NaN, for which the comparison is false, is refused as well.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        reader.Fail("the number is too large");
    value = static_cast<float>(number);
}

void ReadField(const FieldReader& reader, std::string& value) {
    value = reader.Text();
}

void ReadField(const FieldReader& reader, Vector2& value) {
    ReadFloats(reader, {&value.x, &value.y}, 2);
}

void ReadField(const FieldReader& reader, Vector3& value) {
    // The third number is optional; with two, z keeps the value it had.
    ReadFloats(reader, {&value.x, &value.y, &value.z}, 2);
}

void ReadField(const FieldReader& reader, Vector4& value) {
    ReadFloats(reader, {&value.x, &value.y, &value.z, &value.w}, 4);
}

void ReadField(const FieldReader& reader, Rect& value) {
    ReadFloats(reader, {&value.x, &value.y, &value.width, &value.height}, 4);
}

void ReadField(const FieldReader& reader, Color& value) {
    if (!reader.IsText()) {
        // Set beforehand, because a list of three numbers leaves alpha untouched and should give
        // an opaque colour.
        value.a = 1;
        ReadFloats(reader, {&value.r, &value.g, &value.b, &value.a}, 3);
        return;
    }
    std::string text = reader.Text();
    // Without alpha digits the colour is opaque: "#ff8800" becomes "#ff8800ff".
    if (text.size() == 7)
        text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        reader.Fail("expected a colour such as \"#ff8800\"");
    // The first pair of digits is the highest byte: from 0xff8800ff, a shift of 24 gives red 0xff
    // and one of 16 gives green 0x88.
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    value = Color::FromBytes({byte(24), byte(16), byte(8), byte(0)});
}

std::int64_t ReadInteger(const FieldReader& reader, std::int64_t least, std::int64_t most) {
    const double number = reader.Number();
    // The bound is most + 1, exclusive, since the largest 64-bit integer rounds up to 2^63 as a
    // double and must not let that value through to the cast. A NaN fails the first comparison.
    if (number != std::floor(number) || number < static_cast<double>(least) || number >= static_cast<double>(most) + 1)
        reader.Fail(Format("expected a whole number from {0} to {1}", least, most));
    return static_cast<std::int64_t>(number);
}

} // namespace peldram
