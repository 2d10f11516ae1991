/*
 * Keeps a renderer's materials in one list. SharedMaterial and SetSharedMaterial deal with its
 * first entry, while Materials swaps the entries for copies and notes those in mOwnMaterials.
 */
#include "platform/engine/models/Renderer.h"

#include "platform/engine/objects/Fields.h"

#include <algorithm>

namespace peldram {

const Type& Renderer::StaticType() {
    static const Type type = Describe<Renderer, Component>("CorvaneEngine.Renderer")
                                 .With("sharedMaterials", &Renderer::sharedMaterials)
                                 .Build();
    return type;
}

Handle<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

void Renderer::SetSharedMaterial(Handle<Material> material) {
    // An empty list first gets a slot to assign to; otherwise the entries after the first stay as
    // they are.
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back();
    sharedMaterials.front() = material;
}

const std::vector<Strong<Material>>& Renderer::Materials() {
    for (Strong<Material>& material : sharedMaterials) {
        // Empty slots stay empty, and earlier copies are not copied again. A material assigned
        // since the last call is not among the copies, so it gets one now.
        if (!material || std::ranges::find(mOwnMaterials, Handle<Material>(material)) != mOwnMaterials.end())
            continue;
        const Handle<Material> copy = mOwnMaterials.emplace_back(Material::Create(material->shader));
        copy->SetName(material->Name());
        copy->CopyPropertiesFrom(*material);
        // The slot is replaced last, because until then it is the source of the shader, name and
        // properties.
        material = copy;
    }
    return sharedMaterials;
}

const Type& MeshRenderer::StaticType() {
    static const Type type = Describe<MeshRenderer, Renderer>("CorvaneEngine.MeshRenderer").Build();
    return type;
}

const Type& SkinnedMeshRenderer::StaticType() {
    static const Type type = Describe<SkinnedMeshRenderer, Renderer>("CorvaneEngine.SkinnedMeshRenderer")
                                 .With("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
                                 .Build();
    return type;
}

} // namespace peldram
