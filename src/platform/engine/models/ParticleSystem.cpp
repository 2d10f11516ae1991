/*
 * Describes the mesh fields of a particle component and of its renderer.
 */
#include "platform/engine/models/ParticleSystem.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& ParticleSystem::StaticType() {
    static const Type type = Describe<ParticleSystem, Component>("CorvaneEngine.ParticleSystem")
                                 .With("shapeMesh", &ParticleSystem::shapeMesh)
                                 .Build();
    return type;
}

const Type& ParticleSystemRenderer::StaticType() {
    // The base named here is Renderer, not Component, to match the class; the materials are listed
    // in Renderer's own description and not repeated.
    static const Type type = Describe<ParticleSystemRenderer, Renderer>("CorvaneEngine.ParticleSystemRenderer")
                                 .With("mesh", &ParticleSystemRenderer::mesh)
                                 .Build();
    return type;
}

} // namespace peldram
