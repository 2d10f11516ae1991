#include "core/Format.h"
#include "core/Md5.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/UTF8.h"
#include "services/device/qz_gameware.h"

#include <arpa/inet.h>

#include <algorithm>

namespace peldram {
namespace {

template <class T>
T ReadNumber(std::string_view element) {
    if (const std::optional<T> number = ParseNumber<T>(qz_gameware::cast_0(element)))
        return *number;
    throw std::invalid_argument(Format("the list element \"{0}\" is not a number", element));
}

float ReadBracketedFloat(std::string_view element) {
    if (element.starts_with('(') && element.size() >= 2)
        element = element.substr(1, element.size() - 2);
    return ReadNumber<float>(element);
}

std::string ReadText(std::string_view element) {
    return std::string(element);
}

template <class T>
std::vector<T> ReadList(std::string_view text, char separator, T (*read)(std::string_view)) {
    std::vector<T> list;
    if (!text.empty())
        std::ranges::transform(Split(text, separator), std::back_inserter(list), read);
    return list;
}

} // namespace

float qz_gameware::FixFloat(float f, int n) {
    const double scale = std::pow(10.0, n);
    const std::int32_t scaled = Truncate(f * scale);
    // Far enough left of the point the scale itself is 0.
    return scaled == 0 ? 0 : static_cast<float>(scaled / scale);
}

Vector3 qz_gameware::FixVector3(Vector3 v, int n) {
    return {FixFloat(v.x, n), FixFloat(v.y, n), FixFloat(v.z, n)};
}

std::vector<std::int32_t> qz_gameware::load_int(std::string_view s) {
    return ReadList(s, '*', ReadNumber<std::int32_t>);
}

std::vector<std::int32_t> qz_gameware::load_int_dot(std::string_view s) {
    return ReadList(s, ',', ReadNumber<std::int32_t>);
}

std::vector<std::string> qz_gameware::load_string(std::string_view s) {
    return ReadList(s, '*', ReadText);
}

std::vector<std::string> qz_gameware::load_string_dot(std::string_view s) {
    return ReadList(s, ',', ReadText);
}

std::vector<float> qz_gameware::load_float(std::string_view s) {
    return ReadList(s, '*', ReadBracketedFloat);
}

std::string qz_gameware::BytesToStr(std::string_view bytes) {
    return RepairUtf8(StrAdd0(bytes));
}

std::string qz_gameware::UrlEncode(std::string_view str) {
    std::string encoded;
    for (std::size_t i = 0; i < str.size(); ++i)
        encoded += '%' + ToHex(str.substr(i, 1));
    return encoded;
}

std::string qz_gameware::Md5Sum(std::string_view str) {
    return Md5Hex(str);
}

bool qz_gameware::IsNumOrLetter(std::string_view str) {
    return !str.empty() && std::ranges::all_of(str, [](char c) { return IsDigit(c) || ToLower(c) != ToUpper(c); });
}

std::string qz_gameware::IPToStr(std::uint32_t nIP) {
    return Format("{0:d}.{1:d}.{2:d}.{3:d}", nIP & 0xFF, nIP >> 8 & 0xFF, nIP >> 16 & 0xFF, nIP >> 24);
}

std::uint16_t qz_gameware::NToH(std::uint16_t wPort) {
    return ntohs(wPort);
}

} // namespace peldram
