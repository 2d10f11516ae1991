/*
 * Registers the component and asset types of the catalogue with the type registry, then gives the
 * developer console the getters through which it reads static state.
 */
#include "assets/AssetTypes.h"

#include "assets/AssetBundleUri.h"
#include "assets/AssetBundleWorker.h"
#include "assets/pools/AssetPoolManager.h"
#include "assets/pools/PrefabManager.h"
#include "assets/references/MaterialRef.h"
#include "assets/references/MeshRef.h"
#include "assets/references/PrefabRef.h"
#include "platform/engine/objects/StaticObjects.h"

namespace peldram {

void RegisterAssetsTypes() {
    TypeRegistry::Add<MaterialRef, MeshRef, PrefabDestroyer, PrefabRef>();
    TypeRegistry::Add<AssetBundleWorker, AssetPoolManager, PrefabManager>();

    // Each getter runs when the value is asked for, so it gives the state of that moment. Reading
    // currentVersion can have an effect, because the first read stores the version.
    StaticProperties::Add("Tarvo.AssetBundleUri",
                          {{"dataPath", [] { return StaticText(AssetBundleUri::dataPath()); }},
                           {"persistentDataPath", [] { return StaticText(AssetBundleUri::persistentDataPath()); }},
                           {"appVersion", [] { return StaticText(AssetBundleUri::appVersion()); }},
                           {"currentVersion", [] { return StaticText(AssetBundleUri::currentVersion()); }}});
    AssetBundleWorker::DescribeStatics();
    PrefabManager::DescribeStatics();
    AssetPoolManager::DescribeStatics();
}

} // namespace peldram
