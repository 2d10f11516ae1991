// The components that give a mesh or particles their materials. The kinds here only hold that data.
#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/models/Mesh.h"

namespace peldram {

class Renderer : public Component {
public:
    PELDRAM_TYPE

    // The first of the materials.
    Handle<Material> SharedMaterial() const;
    void SetSharedMaterial(Handle<Material> material);

    // Replaces the materials by copies of its own, once, so that changing them changes no other renderer.
    const std::vector<Strong<Material>>& Materials();

    std::vector<Strong<Material>> sharedMaterials;

protected:
    Renderer() = default;

private:
    std::vector<Handle<Material>> mOwnMaterials;
};

class MeshRenderer final : public Renderer {
public:
    PELDRAM_TYPE
};

class SkinnedMeshRenderer final : public Renderer {
public:
    PELDRAM_TYPE

    Strong<Mesh> sharedMesh;
};

} // namespace peldram
