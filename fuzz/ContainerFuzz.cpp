// Opens a container, and those inside it, and loads every entry as a bundle would.
#include "Forgery.h"
#include "platform/engine/scene/Scene.h"
#include "platform/package/AssetBundle.h"
#include "platform/package/container/Container.h"
#include "support/TestHost.h"

namespace peldram {
namespace {

void Explore(const Container& container) {
    for (const ContainerEntry& entry : container.Entries()) {
        if (container.Index().Find(entry.name) != &entry)
            std::abort();
        // Allowed, but filling that much memory would slow the search to a crawl.
        if (entry.size > 1 << 20)
            return;
        if (entry.kind == EntryKind::Container)
            Explore(container.OpenNested(entry));
    }
    AssetBundle(container).LoadAllAssets();
}

} // namespace
} // namespace peldram

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace peldram;
    static TestHost host;
    if (!host.IsRunning())
        host.Start();
    try {
        Explore(Container::FromBytes(WithDigestsMended(std::string(data, data + size))));
    } catch (const std::exception&) {
    }
    Scene::ReleaseUnusedAssets();
    host.RunFrames();
    return 0;
}
