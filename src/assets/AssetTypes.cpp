#include "assets/AssetTypes.h"

#include "assets/AssetBundleWorker.h"
#include "assets/pools/AssetPoolManager.h"
#include "assets/pools/PrefabManager.h"
#include "assets/references/MaterialRef.h"
#include "assets/references/MeshRef.h"
#include "assets/references/PrefabRef.h"

namespace peldram {

void RegisterAssetsTypes() {
    TypeRegistry::Add<MaterialRef, MeshRef, PrefabDestroyer, PrefabRef>();
    TypeRegistry::Add<AssetBundleWorker, AssetPoolManager, PrefabManager>();
}

} // namespace peldram
