// Reading a package's entries through the package library, against zstd alone on the same bytes in memory.
// Targets: 80% of bare zstd's bytes a second, and 1.7 times as many with two threads as with one.
#include "assets/packages/PkgFunctions.h"
#include "core/Format.h"
#include "platform/package/PackageStore.h"
#include "platform/package/container/ContainerWriter.h"
#include "support/Paths.h"
#include "support/TestKey.h"

#include <benchmark/benchmark.h>
#include <zstd.h>

#include <random>

namespace peldram {
namespace {

constexpr int kEntryCount = 64;
constexpr std::size_t kEntrySize = 64 << 10;

// Rows of words and numbers, which shrink to about a third as the game's tables do.
std::string TableText(std::minstd_rand& random) {
    constexpr std::string_view words[] = {"board", "piece", "letter", "answer", "level", "hint", "gold", "package"};
    std::string text;
    while (text.size() < kEntrySize)
        text +=
            Format("{0}\t{1}_{2}\t{3}\n", random() % 10000, words[random() % 8], words[random() % 8], random() % 100);
    return text.substr(0, kEntrySize);
}

const std::string& Package() {
    static const std::string package = [] {
        std::minstd_rand random;
        std::map<std::string, std::string> files;
        for (int i = 0; i < kEntryCount; ++i)
            files[std::to_string(i)] = TableText(random);
        return PackageOf(files);
    }();
    return package;
}

void ContainerBareZstd(benchmark::State& state) {
    const Container container = Container::FromBytes(Package());
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    std::string buffer(kEntrySize, '\0');
    for (auto _ : state) {
        for (const ContainerEntry& entry : container.Entries()) {
            benchmark::DoNotOptimize(ZSTD_decompressDCtx(context.get(), buffer.data(), buffer.size(),
                                                         Package().data() + entry.offset, entry.storedSize));
        }
    }
    state.SetBytesProcessed(state.iterations() * kEntryCount * kEntrySize);
}
BENCHMARK(ContainerBareZstd)->UseRealTime();

std::string ArchiveWith(const std::string& package) {
    ContainerWriter archive;
    archive.Add(ApplicationArchive::kSettingsEntry, "");
    archive.Add(ApplicationArchive::kResourcesEntry, PackageOf({}), EntryKind::Container);
    archive.Add("assets/bench.vbz3", package, EntryKind::Container);
    return archive.Finish();
}

struct OpenedPackage {
    explicit OpenedPackage(bool downloaded) {
        const PkgFunctions& library = PkgFunctions::Get();
        const std::string path =
            folder.Write("file", downloaded ? SignedWithTestKey(Package()) : ArchiveWith(Package()));
        std::int32_t offset = 0;
        library.initPkgSystem(path.c_str());
        handle = downloaded ? library.openPkg(path.c_str(), &offset) : library.openPkgInAssets("bench.vbz3", &offset);
    }

    TempDir folder;
    BuildSettings settings{{{"update_public_key", TestKey().publicKey}}};
    PackageStore store;
    void* handle;
};

// The timed loop begins and ends with a barrier, so the first thread can open and close the package for both.
void ContainerReadEntries(benchmark::State& state, bool downloaded) {
    static std::optional<OpenedPackage> package;
    if (state.thread_index() == 0)
        package.emplace(downloaded);
    const PkgFunctions& library = PkgFunctions::Get();
    for (auto _ : state) {
        for (int i = 0; i < kEntryCount; ++i) {
            char* content = nullptr;
            if (library.getFileContent(package->handle, i, &content) != kEntrySize)
                state.SkipWithError("an entry was not read");
            library.destroyBuffer(content);
        }
    }
    state.SetBytesProcessed(state.iterations() * kEntryCount * kEntrySize);
    if (state.thread_index() == 0)
        package.reset();
}
BENCHMARK_CAPTURE(ContainerReadEntries, installed, false)->UseRealTime()->Threads(1)->Threads(2);
BENCHMARK_CAPTURE(ContainerReadEntries, downloaded, true)->UseRealTime()->Threads(1)->Threads(2);

} // namespace
} // namespace peldram
