// The point of a rectangle that sits at its object's position.
#pragma once

#include "core/Math.h"
#include "platform/engine/objects/Type.h"

namespace peldram {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

template <>
struct EnumNames<Pivot> {
    using enum Pivot;
    static constexpr std::pair<std::string_view, Pivot> kNames[] = {
        {"TopLeft", TopLeft},         {"Top", Top},     {"TopRight", TopRight},     {"Left", Left},
        {"Center", Center},           {"Right", Right}, {"BottomLeft", BottomLeft}, {"Bottom", Bottom},
        {"BottomRight", BottomRight},
    };
};

// As fractions of the width and height, from the bottom left.
inline Vector2 PivotOffset(Pivot pivot) {
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

} // namespace peldram
