// Reads a template with every component of the game on offer. One that is accepted must also survive a frame.
#include "platform/engine/scene/Scene.h"
#include "platform/package/Resources.h"
#include "support/TestHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace peldram;
    static TestHost host;
    if (!host.IsRunning())
        host.Start();

    const std::string text(data, data + size);
    Handle<GameObject> prefab;
    try {
        prefab = ReadTemplate({"fuzz.prefab", text, Resources::Load});
    } catch (const std::runtime_error&) {
    }
    if (prefab)
        prefab->Instantiate()->Destroy();
    Scene::ReleaseUnusedAssets();
    host.RunFrames();
    return 0;
}
