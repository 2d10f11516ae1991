/*
 * Plugs separately loaded assets into the components of an object template. PreLoad takes the list
 * of entries, loads each one under the name that fullName gives, and passes it to LoadData, where
 * Fill picks the component type and the member to set. DependencyNames gives the same names
 * without loading, so it has to be called before PreLoad, which empties the list and destroys the
 * component.
 */
#include "assets/references/PrefabRef.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "platform/engine/models/Animator.h"
#include "platform/engine/models/ParticleSystem.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/images/UITexture.h"

namespace peldram {
namespace {

using ObjType = PrefabRef::ObjType;

// A scene object is searched for the component, and any other object has to be the component
// itself. The result says only whether a target was found, not whether `fill` changed it.
template <class Target, class Fill>
bool FillSlot(Handle<Object> obj, Fill fill) {
    const Handle<GameObject> owner = obj.As<GameObject>();
    const Handle<Target> target = owner ? owner->GetComponent<Target>() : obj.As<Target>();
    if (target)
        fill(*target);
    return static_cast<bool>(target);
}

bool FillAnimation(Handle<Object> obj, Handle<AnimationClip> clip, bool asDefault) {
    return FillSlot<Animation>(obj, [&](Animation& animation) {
        // A default entry sets the clip even when it is null, which empties the slot. AddClip
        // needs a clip, since its name is read through the handle, so a null one is not added.
        if (asDefault)
            animation.clip = clip;
        if (clip)
            animation.AddClip(clip, clip->Name());
    });
}

bool FillParticleMesh(Handle<Object> obj, Handle<Mesh> mesh, std::string_view uri) {
    return FillSlot<ParticleSystemRenderer>(obj, [&](ParticleSystemRenderer& renderer) {
        // An unreadable mesh is logged here and leaves the slot as it was. The result is still
        // true because the renderer exists, so LoadData does not log a missing slot as well. A
        // null mesh passes the test and empties the slot.
        if (mesh && !mesh->isReadable)
            FWDebugUtil::LogError("mesh depends by {0} is not readable : {1}", renderer.Name(), uri);
        else
            renderer.mesh = mesh;
    });
}

// False when the target has no such slot.
bool Fill(Handle<Object> obj, ObjType type, Handle<Object> asset, std::string_view uri) {
    switch (type) {
    case ObjType::Material:
        return FillSlot<Renderer>(obj, [&](Renderer& target) { target.SetSharedMaterial(asset.As<Material>()); });
    case ObjType::Animation:
    case ObjType::AnimationAdd:
        return FillAnimation(obj, asset.As<AnimationClip>(), type == ObjType::Animation);
    case ObjType::MeshFilter:
        return FillSlot<MeshFilter>(obj, [&](MeshFilter& target) { target.sharedMesh = asset.As<Mesh>(); });
    case ObjType::Animator:
        return FillSlot<Animator>(obj, [&](Animator& target) { target.controller = asset.As<AnimatorController>(); });
    case ObjType::SkinnedMesh:
        return FillSlot<SkinnedMeshRenderer>(obj, [&](auto& target) { target.sharedMesh = asset.As<Mesh>(); });
    case ObjType::ParticleMesh:
        return FillParticleMesh(obj, asset.As<Mesh>(), uri);
    case ObjType::ParticleShapeMesh:
        return FillSlot<ParticleSystem>(obj, [&](ParticleSystem& target) { target.shapeMesh = asset.As<Mesh>(); });
    case ObjType::VexaTexture:
        return FillSlot<UITextureBase>(obj, [&](UIWidget& target) { target.SetMainTexture(asset.As<Texture>()); });
    case ObjType::VexaMaterial:
        return FillSlot<UITextureBase>(obj, [&](UIWidget& target) { target.SetMaterial(asset.As<Material>()); });
    // Texture (10) ends up here, as does a number outside the enum: there is no slot to look for,
    // so nothing counts as missing.
    default:
        return true;
    }
}

} // namespace

const Type& PrefabRef::StaticType() {
    static const Type type = Describe<PrefabRef, Component>("PrefabRef").With("objData", &PrefabRef::objData).Build();
    return type;
}

// PreLoad and DependencyNames both take their names from here, so what is announced as a
// dependency is what is loaded. A clip, a controller or a texture has its whole name in fileUrl.
std::string PrefabRef::ObjData::fullName() const {
    switch (type) {
    case ObjType::Material:
    case ObjType::VexaMaterial:
        return AssetBundleManager::CacheConcat(SceneRefPath::MatRefPath, fileUrl);
    case ObjType::MeshFilter:
    case ObjType::SkinnedMesh:
    case ObjType::ParticleMesh:
    case ObjType::ParticleShapeMesh:
        return AssetBundleManager::CacheConcat(SceneRefPath::FbxRefPath, fileUrl);
    default:
        return fileUrl;
    }
}

Handle<PrefabRef> PrefabRef::Of(Handle<Object> object) {
    const Handle<GameObject> root = object.As<GameObject>();
    return root ? root->GetComponent<PrefabRef>() : nullptr;
}

void PrefabRef::PreLoad() {
    // The list is moved out before the first load, so a second call would find nothing to do.
    // Entries are handled in order: of two that set the same slot, the later one stays.
    for (const ObjData& data : std::exchange(objData, {})) {
        const std::string uri = data.fullName();
        if (const Handle<Object> asset = AssetBundleManager::Load(uri))
            LoadData(data.obj, data.type, asset, uri);
        else
            FWDebugUtil::LogError("PrefabRef {0}: bad asset {1}", Name(), uri);
    }
    // At once, so that an instance made in this frame does not inherit the spent component.
    DestroyImmediate();
}

std::vector<std::string> PrefabRef::DependencyNames() const {
    std::vector<std::string> names;
    for (const ObjData& data : objData)
        names.push_back(data.fullName());
    return names;
}

void PrefabRef::LoadData(Handle<Object> obj, ObjType type, Handle<Object> asset, std::string_view uri) {
    if (!Fill(obj, type, asset, uri))
        FWDebugUtil::LogError("PrefabRef: the target of {0} has no slot of type {1}", uri, static_cast<int>(type));
}

} // namespace peldram
