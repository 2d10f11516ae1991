#include "update/tasks/UpdateTasks.h"

#include "core/Files.h"
#include "update/UpdaterDebug.h"

#include <filesystem>

namespace peldram {
namespace {

// Creates the file if it is missing. The script names a file of its own, so whatever else stands there, such as a
// FIFO that could never be downloaded into, is removed, as a leftover would be; a folder is refused.
std::int64_t ResumeOffset(const std::string& path) {
    const auto status = std::filesystem::symlink_status(path);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status)) {
        UpdaterDebug::DbgLogErr("download: {0} was no regular file, and is removed", path);
        RemoveFile(path);
    }
    if (!std::filesystem::exists(std::filesystem::symlink_status(path)))
        ReplaceFile(path, "");
    if (!FileExists(path))
        throw std::system_error(EINVAL, std::generic_category(), "cannot download to " + path);
    return static_cast<std::int64_t>(std::filesystem::file_size(path));
}

} // namespace

AsyncTask* UpdateTasks::Current() const {
    return mDownload && mDownload->HasHandedOver() ? mCopyHelper.get() : asynTask.get();
}

void UpdateTasks::AwaitDownload(std::chrono::milliseconds most) const {
    if (mDownload)
        Current()->AwaitEnd(most);
}

void UpdateTasks::Start(std::shared_ptr<AsyncTask> task) {
    CancelDownload();
    asynTask = std::move(task);
}

void UpdateTasks::StartDownloadFile(const std::string& url, const std::string& path, std::int64_t size) {
    UpdaterDebug::DbgLog("download {0}", url);
    Start(mCopyHelper ? mCopyHelper : std::make_shared<AsyncTask>());
    const auto fail = [this](const char* kind, const std::exception& e) {
        UpdaterDebug::DbgLogErr("download got exception: ({0}){1}", kind, e.what());
        asynTask->fireError(e.what());
    };
    try {
        Download(url, path, size);
    } catch (const HttpError& e) {
        fail("HttpError", e);
    } catch (const std::system_error& e) {
        fail("FileError", e);
    } catch (const std::logic_error& e) {
        fail("UsageError", e);
    }
}

void UpdateTasks::Download(const std::string& url, const std::string& path, std::int64_t size) {
    if (!mCopyHelper)
        throw std::logic_error("only a step of the update script can download");
    // A file that has outgrown its size, as an earlier run could leave it, holds something else.
    if (size <= 0 || (FileExists(path) && std::filesystem::file_size(path) > static_cast<std::uintmax_t>(size)))
        RemoveFile(path);
    const std::int64_t offset = ResumeOffset(path);
    if (size > 0 && offset >= size)
        return mCopyHelper->finished();
    mDownload = std::make_shared<HttpTask>(url, path, offset, size > 0 ? size : kMostBytesWithoutSize, *mCopyHelper);
    asynTask = mDownload;
}

void UpdateTasks::SetFinished() {
    CancelDownload();
    if (asynTask)
        asynTask->finished();
}

void UpdateTasks::SetError(std::string message) {
    CancelDownload();
    if (asynTask)
        asynTask->fireError(std::move(message));
}

void UpdateTasks::MakeCopyHelper() {
    DisposeCopyHelper();
    mCopyHelper = std::make_shared<StreamCopyHelper>();
}

void UpdateTasks::DisposeCopyHelper() {
    CancelDownload();
    // A request that never had its response would keep the next run waiting for ever.
    if (dynamic_cast<HttpTask*>(asynTask.get()) && asynTask->IsRunning())
        asynTask->fireError("the download was cancelled");
    mCopyHelper.reset();
}

void UpdateTasks::CancelDownload() {
    if (!mDownload)
        return;
    mDownload->Cancel();
    if (mDownload->HasHandedOver())
        asynTask = mCopyHelper;
    mDownload.reset();
}

} // namespace peldram
