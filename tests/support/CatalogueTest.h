// A host whose asset catalogue is running over the test's own content, without scripts or the load routine.
#pragma once

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleWorker.h"
#include "support/HostTest.h"
#include "support/TestContent.h"

namespace peldram {

class CatalogueTest : public HostTest {
protected:
    // Packs `content` and starts afresh on it.
    void Install() {
        options.appFolder = content.Pack();
        Start();
        AssetBundleManager::Init();
        AssetBundleWorker::Init();
    }

    void SweepUnusedAssets() {
        AssetBundleManager::UnloadUnusedAssets();
        ASSERT_TRUE(RunUntil([] { return !AssetBundleManager::unloadUnusedAssetsPosted(); }));
    }

    static constexpr std::string_view kPicture = R"(<svg width="2" height="2"><rect width="2" height="2"/></svg>)";

    TestContent content;
};

} // namespace peldram
