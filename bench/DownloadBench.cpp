/*
 * Fetches one 200 MB file from an nginx server with bare curl and then with HttpTask, and reports
 * the ratio of their speeds and the growth in memory. SecondsToFetch times both in the same way
 * and deletes the result, so each fetch starts without a file.
 */
#include "core/Files.h"
#include "platform/engine/SystemInfo.h"
#include "support/WebServers.h"
#include "update/tasks/HttpTask.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <filesystem>

namespace peldram {
namespace {

constexpr std::int64_t kFileSize = 200'000'000;

// Fails the run unless the whole file arrives.
double SecondsToFetch(const std::string& path, const std::function<void()>& fetch) {
    const auto start = std::chrono::steady_clock::now();
    fetch();
    // The clock is read here, so the size check and the removal are not timed.
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    if (std::filesystem::file_size(path) != kFileSize)
        throw std::runtime_error("the download is incomplete");
    RemoveFile(path);
    return time.count();
}

void FetchWithCurl(const std::string& url, const std::string& path) {
    CURL* const curl = curl_easy_init();
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_perform(curl);
    // Writes out what is still buffered, because SecondsToFetch checks the size on disk right
    // afterwards. That check is also what notices a failed transfer.
    std::fclose(file);
    curl_easy_cleanup(curl);
}

// Returns how far the process's memory rose meanwhile.
std::int64_t FetchAsUpdate(const std::string& url, const std::string& path) {
    const std::int64_t before = SystemInfo::Memory().allocated;
    std::int64_t peak = before;
    // Declared before the task that is given it, so it is destroyed after the task.
    StreamCopyHelper helper;
    const HttpTask task(url, path, 0, kFileSize, helper);
    // The task hands over to the helper at some point, so the loop watches whichever of them has
    // the work.
    while (task.HasHandedOver() ? helper.IsRunning() : task.IsRunning()) {
        peak = std::max(peak, SystemInfo::Memory().allocated);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return peak - before;
}

// Targets: speed_vs_curl at least 0.5, and memory_growth a tiny share of the file.
void Download200MB(benchmark::State& state) {
    const TempDir folder;
    // Extends an empty file, which then reads as zeros, without building 200 MB in memory.
    std::filesystem::resize_file(folder.Write("site/large", ""), kFileSize);
    const Nginx server(folder / "site");
    const std::string url = Nginx::Url() + "large";
    const std::string path = folder / "download";
    // The first fetch also brings the file into the system's cache.
    SecondsToFetch(path, [&] { FetchWithCurl(url, path); });
    const double plain = SecondsToFetch(path, [&] { FetchWithCurl(url, path); });

    for (auto _ : state) {
        std::int64_t growth = 0;
        const double seconds = SecondsToFetch(path, [&] { growth = FetchAsUpdate(url, path); });
        state.SetIterationTime(seconds);
        // If curl takes 0.2 s and the task 0.4 s, this is 0.5.
        state.counters["speed_vs_curl"] = plain / seconds;
        state.counters["memory_growth"] = static_cast<double>(growth);
    }
    state.SetBytesProcessed(kFileSize);
}
BENCHMARK(Download200MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace peldram
