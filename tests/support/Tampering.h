// Changes a file under those who have it open, as another program could, or fills the disk under them.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>
#include <string_view>

namespace peldram {

inline void OverwriteInPlace(const std::string& path, std::string_view bytes) {
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << bytes;
}

// A full disk, as this process sees it while the object lives: no file it writes grows past `bytes`, and a write that
// would is refused instead of raising the signal that would end the test.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes) : mHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mUsual);
        const rlimit tight{bytes, mUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~DiskFullAt() {
        setrlimit(RLIMIT_FSIZE, &mUsual);
        std::signal(SIGXFSZ, mHandler);
    }
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;

private:
    rlimit mUsual{};
    void (*mHandler)(int);
};

} // namespace peldram
