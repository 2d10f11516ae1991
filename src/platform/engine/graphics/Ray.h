// Rays and the planes that they meet: how a point of the screen becomes a point of the scene.
#pragma once

#include "core/Math.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>

namespace peldram {

struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0, 0, -1};
    Vector3 point{};

    // How far along the ray the plane lies; nothing when it is parallel to the ray or behind its origin.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = glm::dot(normal, ray.direction);
        if (std::abs(approach) < 1e-6f)
            return std::nullopt;
        const float distance = glm::dot(normal, point - ray.origin) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

} // namespace peldram
