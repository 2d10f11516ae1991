// Easing toward a target and the decay of momentum. Both step in whole milliseconds, so that they feel the same at
// every frame rate; a frame counts as a second at most.
#pragma once

#include "core/Math.h"

namespace peldram {

float SpringStep(float from, float to, float strength, float deltaTime);
Vector3 SpringStep(Vector3 from, Vector3 to, float strength, float deltaTime);

// Slows the velocity down and returns the distance covered meanwhile.
Vector3 Dampen(Vector3& velocity, float strength, float deltaTime);

} // namespace peldram
