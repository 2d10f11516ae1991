// Lookups and number texts for hot paths: a missing key reads as the default value, and nothing allocates.
#pragma once

#include "core/Format.h"
#include "core/Numbers.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace peldram {

namespace GCOptimize {

template <class Map, class Key>
typename Map::mapped_type X_TryGetValue(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// 0 for a missing key; a stored text that is no number throws.
template <class Map, class Key>
std::int32_t X_TryGetInt(const Map& map, const Key& key) {
    const auto found = map.find(key);
    if (found == map.end())
        return 0;
    if (const auto number = ParseNumber<std::int32_t>(found->second))
        return *number;
    throw std::invalid_argument(Format("\"{0}\" is not a 32-bit integer", found->second));
}

// Every 32-bit number fits inside the string object itself, so no table of texts is needed.
inline std::string X_IntToString(std::int32_t value) {
    return std::to_string(value);
}

inline std::string X_SByteToString(std::int8_t value) {
    return X_IntToString(value);
}

inline std::string X_ByteToString(std::uint8_t value) {
    return X_IntToString(value);
}

inline std::string X_ShortToString(std::int16_t value) {
    return X_IntToString(value);
}

inline std::string X_UShortToString(std::uint16_t value) {
    return X_IntToString(value);
}

} // namespace GCOptimize

namespace ShortcutExtensionsDict10 {

// The stored value in place, or null.
template <class Map, class Key>
auto* TryGetValue(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace ShortcutExtensionsDict10

} // namespace peldram
