// The way from any thread to the console's stream. Clients come and go on the main thread; this outlasts them, so that
// a thread that logs never has to look at one.
#pragma once

#include "core/Service.h"

#include <memory>
#include <mutex>

namespace peldram {

class HostTcpStream;

class ConsoleLink : public Service<ConsoleLink> {
public:
    // Null when there is none. The stream may close at any time, but stays safe to use.
    static std::shared_ptr<HostTcpStream> Stream() {
        ConsoleLink* link = TryCurrent();
        if (!link)
            return nullptr;
        const std::lock_guard lock(link->mMutex);
        return link->mStream;
    }

    void SetStream(std::shared_ptr<HostTcpStream> stream) {
        const std::lock_guard lock(mMutex);
        mStream.swap(stream);
    }

private:
    std::mutex mMutex;
    std::shared_ptr<HostTcpStream> mStream;
};

} // namespace peldram
