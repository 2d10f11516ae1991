// The first half of a download: the task that waits for the response. A good one is handed over to the copy helper,
// and this task never ends. Both halves run on its thread.
#pragma once

#include "platform/net/HttpRequest.h"
#include "update/tasks/StreamCopyHelper.h"

#include <thread>

namespace peldram {

class HttpTask final : public AsyncTask {
public:
    // Asks for the file from `offset` on, and fails as soon as it would hold more than `most` bytes. Throws HttpError
    // for an unusable address. The helper must outlive this.
    HttpTask(const std::string& url, std::string filePath, std::int64_t offset, std::int64_t most,
             StreamCopyHelper& helper);
    ~HttpTask() override { Cancel(); }

    bool HasHandedOver() const { return mHandedOver; }
    // Does not wait for the server. When it returns the thread is gone and the file is closed.
    void Cancel();

private:
    void Run();
    bool OnResponse(const HttpResponse& response);
    void Fail(const std::string& message, std::string textOfCopy);

    const std::string mFilepath;
    const std::int64_t mOffset;
    const std::int64_t mMost;
    StreamCopyHelper& mHelper;
    HttpRequest mRequest;
    // What a partial response has said of the file's size.
    std::int64_t mAnnouncedSize = 0;
    std::atomic<bool> mHandedOver = false;
    std::thread mThread;
};

} // namespace peldram
