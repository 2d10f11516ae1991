/*
 * Times a catalogue of names being registered and sorted, bundle entries being read with one or
 * two workers, and a pooled prefab being spawned and recycled. IndexNames and IndexBaseline use
 * the same names, so their times compare directly. The other two prepare their content first,
 * start a TestHost on it and only then call the managers' Init.
 */
#include "AllocationCounter.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleWorker.h"
#include "assets/pools/PrefabManager.h"
#include "support/TestContent.h"
#include "support/TestHost.h"
#include "support/TestKey.h"

#include <algorithm>
#include <random>

namespace peldram {
namespace {

std::vector<std::string> ManyNames() {
    std::vector<std::string> names;
    // i % 97 spreads the pictures over 97 folders and i keeps every name unique: 100 gives
    // addons/Chapter3/art/Picture_100.
    for (int i = 0; i < 35'000; ++i)
        names.push_back(Format("addons/Chapter{0}/art/Picture_{1}", i % 97, i));
    std::sort(names.begin(), names.end());
    return names;
}

// Target: at most twice the time of IndexBaseline.
void IndexNames(benchmark::State& state) {
    const std::vector<std::string> names = ManyNames();
    for (auto _ : state) {
        AssetIndex index(names.size());
        for (const std::string& name : names)
            index.Register(name);
        index.SortForListing();
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(IndexNames)->Unit(benchmark::kMillisecond);

void IndexBaseline(benchmark::State& state) {
    const std::vector<std::string> names = ManyNames();
    for (auto _ : state) {
        std::unordered_map<std::string, int> map(names.size());
        for (const std::string& name : names)
            map.emplace(name, 0);
        // The views point into the map's keys, so the map must stay alive and keep its entries
        // while they are in use.
        std::vector<std::string_view> sorted;
        for (const auto& entry : map)
            sorted.push_back(entry.first);
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(IndexBaseline)->Unit(benchmark::kMillisecond);

// Compresses about as well as a table does.
std::string TableLikeText(std::size_t size, std::mt19937& random) {
    std::string text;
    // Adds whole rows of at most 25 bytes, so the text can end up to 24 bytes beyond size.
    while (text.size() < size)
        text += "row\t" + std::to_string(random() % 5000) + "\tsome/asset/name\n";
    return text;
}

// Target: two workers read 1.7 times as many bytes a second as one.
void WorkerReads(benchmark::State& state) {
    constexpr int kFiles = 32;
    constexpr std::size_t kFileSize = 256 * 1024;
    // The default seed gives every run the same texts, while sharing one generator makes the files
    // differ from each other.
    std::mt19937 random;
    std::map<std::string, std::string> files;
    for (int i = 0; i < kFiles; ++i)
        files[Format("bench/{0}", i)] = TableLikeText(kFileSize, random);
    TestHost host;
    host.data.Write("update/bench.vbz3", SignedWithTestKey(PackageOf(files)));
    host.Start();
    AssetBundleManager::Init();
    AssetBundleWorker::Init();
    AssetBundleWorker::EnableWork2(state.range(0) == 2);

    for (auto _ : state) {
        for (const auto& file : files)
            AssetBundleManager::LoadAsync(file.first);
        // A turn ends only when no request is left, after about 8 MiB of text in 32 files.
        while (AssetBundleManager::requestCount() > 0)
            AssetBundleWorker::Flush(0);
    }
    state.SetBytesProcessed(state.iterations() * kFiles * kFileSize);
}
// Real time, because work done on other threads does not show in this thread's CPU time.
BENCHMARK(WorkerReads)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// Target: no allocation.
void WarmSpawnAndRecycle(benchmark::State& state) {
    const TestContent content{{"packages/main/addons/lanterns/BoxWidgetRoot.prefab",
                               R"({"components": {"MeshFilter": {}}, "children": [{"name": "letter"}]})"}};
    TestHost host;
    host.options.appFolder = content.Pack();
    host.Start();
    AssetBundleManager::Init();
    PrefabManager::Init();
    const Handle<GameObject> parent = GameObject::Create("board");
    const auto spawnAndRecycle = [&] {
        const auto instance = PrefabPoolExtensions::SpawnGameObject(parent, "addons/lanterns/BoxWidgetRoot");
        PrefabPoolExtensions::GreenRecycle(*instance);
    };
    // Fills the pool before counting starts, so the loop measures reuse and not the first load.
    spawnAndRecycle();

    const AllocationCounter allocations(state);
    for (auto _ : state)
        spawnAndRecycle();
}
BENCHMARK(WarmSpawnAndRecycle);

} // namespace
} // namespace peldram
