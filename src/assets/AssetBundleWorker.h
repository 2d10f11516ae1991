// The component that drives the asynchronous loads. The two reading threads run for as long as it lives, and each
// frame it finishes their results and advances the other requests.
#pragma once

#include "platform/engine/scene/Component.h"

namespace peldram {

class AsyncLoader;

class AssetBundleWorker : public Component {
public:
    PELDRAM_TYPE

    // Tells the developer console what it may read.
    static void DescribeStatics();
    static void Init();
    // The second thread is for when loading matters more than the frame rate.
    static void EnableWork2(bool enabled);
    // Reads up to `c` queued files on this thread, then finishes a frame's worth of results.
    static void Flush(int c);
    // Every load in flight finishes with nothing, and the threads start afresh.
    static void Reset();

private:
    static AsyncLoader& Loader();
    static Routine WorkUpdateProc();

    void OnCreated() override;
    void OnDestroyed() override;

    static constinit inline Handle<AssetBundleWorker> mInstance;
};

// Waits while a sweep of unused assets is pending.
Routine WaitForUnloadUnusedAssets();

} // namespace peldram
