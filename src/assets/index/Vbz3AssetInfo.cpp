/*
 * Turns what a load delivered into the asset that a catalogue entry hands out, and remembers it.
 * Commit settles the entry's type, resolves models and references to the object behind them, and
 * stores the result. With caching on, mPinned holds the asset as well; without it, a raw file
 * lives only as long as its other holders.
 */
#include "assets/index/Vbz3AssetInfo.h"

#include "assets/references/MaterialRef.h"
#include "assets/references/MeshRef.h"
#include "assets/references/PrefabRef.h"
#include "core/Log.h"
#include "platform/engine/models/Renderer.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {
namespace {

Handle<Mesh> MeshOfModel(Handle<Object> model) {
    if (const Handle<GameObject> object = model.As<GameObject>()) {
        const Handle<MeshFilter> filter = object->GetComponent<MeshFilter>();
        return filter ? Handle<Mesh>(filter->sharedMesh) : nullptr;
    }
    return model.As<Mesh>();
}

} // namespace

void Vbz3AssetInfo::SetCacheState(bool cache) {
    mCache = cache;
    // Stores the held asset again under the new setting, which pins or unpins it. If nothing is
    // held any more, nothing is pinned until the next Commit.
    validate();
}

LoadedAsset Vbz3AssetInfo::Held() const {
    return mObject ? LoadedAsset(mObject) : LoadedAsset(mRaw.lock());
}

void Vbz3AssetInfo::validate() {
    AllocateHandle(Held());
}

void Vbz3AssetInfo::AllocateHandle(const LoadedAsset& asset) {
    mObject = asset.object;
    mRaw = asset.raw;
    mPinned = mCache ? asset : LoadedAsset();
}

LoadedAsset Vbz3AssetInfo::Commit(const LoadedAsset& p) {
    // The first result wins: when two loads of one entry finish, the second gets the first one's
    // asset and its own is dropped.
    if (LoadedAsset held = Held())
        return held;
    if (!p) {
        FWDebugUtil::LogError("Asset Error : Commit null {0}", name);
        MarkFail();
        return {};
    }
    // The type has to be settled first, because VerifyLoadObject switches on it. Raw files skip
    // the resolving.
    VerifyLoadType(p.object);
    const LoadedAsset completed = p.raw ? p : LoadedAsset(VerifyLoadObject(p.object));
    if (!completed) {
        FWDebugUtil::LogError("Asset error : Commit Verify null {0}", name);
        MarkFail();
        return {};
    }
    AllocateHandle(completed);
    return completed;
}

void Vbz3AssetInfo::VerifyLoadType(Handle<Object> p) {
    // A type that the entry already has stays. Fbx and PrefabRef are not recognised here, so they
    // must be set beforehand.
    if (assetType == LoadType::None)
        assetType = p.As<MaterialRef>() ? LoadType::MaterialRef : p.As<MeshRef>() ? LoadType::FbxRef : LoadType::Common;
}

Handle<Object> Vbz3AssetInfo::VerifyLoadObject(Handle<Object> p) {
    const Resolving resolving(*this);
    switch (assetType) {
    case LoadType::Fbx: {
        // A model without a mesh gives null, which Commit treats as a failed load.
        const Handle<Mesh> mesh = MeshOfModel(p);
        if (mesh)
            mesh->SetName(name);
        return mesh;
    }
    case LoadType::FbxRef:
        // A reference yields its mesh, and an object that is not a reference is returned as it is.
        if (const Handle<MeshRef> reference = p.As<MeshRef>())
            return reference->mMesh;
        return p;
    case LoadType::MaterialRef:
        if (const Handle<MaterialRef> reference = p.As<MaterialRef>())
            return reference->Load(name);
        return p;
    case LoadType::PrefabRef:
        // The prefab itself is still the result; only its PreLoad runs before it is handed out.
        if (const Handle<PrefabRef> reference = PrefabRef::Of(p))
            reference->PreLoad();
        return p;
    default:
        return p;
    }
}

} // namespace peldram
