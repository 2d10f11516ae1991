// The runner's current task. Only the main thread changes which task that is, and a download is cancelled as soon as
// nobody waits for it any more, so at most one thread ever writes.
#pragma once

#include "update/tasks/HttpTask.h"

namespace peldram {

class UpdateTasks {
public:
    // Null until a task has been started.
    AsyncTask* Current() const;

    void Start(std::shared_ptr<AsyncTask> task);
    // A download without a size, which is the update script's manifest, may bring no more than this.
    static constexpr std::int64_t kMostBytesWithoutSize = 4'000'000;

    // With a size above 0 it goes on where the file ends, unless the file is larger; without, it starts afresh. The
    // file never grows past the size, or past the most without one: the download fails and the file is deleted.
    // Whatever goes wrong ends the current task with an error.
    void StartDownloadFile(const std::string& url, const std::string& path, std::int64_t size);

    // Blocks while a download goes on, for at most the time given.
    void AwaitDownload(std::chrono::milliseconds most) const;

    // Both do nothing without a current task.
    void SetFinished();
    void SetError(std::string message);

    // Downloads need a copy helper, and there is one only during a run of the step loop.
    void MakeCopyHelper();
    void DisposeCopyHelper();

private:
    void Download(const std::string& url, const std::string& path, std::int64_t size);
    void CancelDownload();

    std::shared_ptr<StreamCopyHelper> mCopyHelper;
    std::shared_ptr<AsyncTask> asynTask;
    // The current task, while that is a download which has not been cancelled.
    std::shared_ptr<HttpTask> mDownload;
};

} // namespace peldram
