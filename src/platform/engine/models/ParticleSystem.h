// A particle effect's meshes and materials. Nothing simulates or draws the particles.
#pragma once

#include "platform/engine/models/Renderer.h"

namespace peldram {

class ParticleSystem final : public Component {
public:
    PELDRAM_TYPE

    // The shape that the particles start from.
    Strong<Mesh> shapeMesh;
};

class ParticleSystemRenderer final : public Renderer {
public:
    PELDRAM_TYPE

    Strong<Mesh> mesh;
};

} // namespace peldram
