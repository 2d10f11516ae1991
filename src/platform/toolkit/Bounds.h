// An axis-aligned box, and the sum that brings one rectangle inside another.
#pragma once

#include "core/Math.h"

#include <glm/common.hpp>

namespace peldram {

struct Bounds {
    Vector3 min{};
    Vector3 max{};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    bool operator==(const Bounds&) const = default;
};

// The offset that moves a rectangle into an area. Along an axis on which the rectangle is the longer one, it is moved
// until it covers the area instead.
inline Vector2 ConstrainRect(Vector2 rectMin, Vector2 rectMax, Vector2 areaMin, Vector2 areaMax) {
    const Vector2 excess = glm::max((rectMax - rectMin) - (areaMax - areaMin), 0.f);
    return glm::max(areaMin - excess - rectMin, 0.f) - glm::max(rectMax - (areaMax + excess), 0.f);
}

} // namespace peldram
