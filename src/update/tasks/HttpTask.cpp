#include "update/tasks/HttpTask.h"

#include "core/Log.h"

namespace peldram {

HttpTask::HttpTask(const std::string& url, std::string filePath, std::int64_t offset, std::int64_t most,
                   StreamCopyHelper& helper)
    : mFilepath(std::move(filePath)),
      mOffset(offset),
      mMost(most),
      mHelper(helper),
      mRequest(url, offset),
      mThread(&HttpTask::Run, this) {}

void HttpTask::Cancel() {
    if (!mThread.joinable())
        return;
    mRequest.Abort();
    mThread.join();
    mHelper.Stop();
}

void HttpTask::Run() {
    const auto onBody = [this](std::string_view piece) {
        mHelper.Write(piece);
        return true;
    };
    try {
        if (!mRequest.Perform([this](const HttpResponse& response) { return OnResponse(response); }, onBody))
            return;
        if (mHelper.countOfFinished() < mAnnouncedSize)
            throw HttpError(Format("the file ends after {0} of {1} bytes", mHelper.countOfFinished(), mAnnouncedSize));
        mHelper.EndCopy();
    } catch (const HttpError& e) {
        // Scripts know a body that broke off by its empty error text.
        Fail(e.what(), "");
    } catch (const std::exception& e) {
        Fail(e.what(), e.what());
    }
}

bool HttpTask::OnResponse(const HttpResponse& response) {
    if (response.status == HttpResponse::kRangeNotSatisfiable) {
        finished();
        return false;
    }
    if (!response.IsSuccess())
        throw HttpError(Format("http error:({0}){1}", response.StatusName(), response.description));

    // A server that ignores the range sends the file from its start.
    const bool isPartial = response.status == HttpResponse::kPartialContent;
    if (isPartial && (!response.range || response.range->first != mOffset))
        throw HttpError(Format("the server's range does not begin at byte {0}", mOffset));
    mAnnouncedSize = isPartial ? response.range->fileSize : 0;
    mHelper.StartCopy(mFilepath, isPartial ? StreamCopyHelper::Mode::Append : StreamCopyHelper::Mode::Rewrite, mMost);
    mHandedOver = true;
    return true;
}

void HttpTask::Fail(const std::string& message, std::string textOfCopy) {
    if (!mHandedOver)
        return fireError(message);
    EngineLog::LogError("[StreamCopy]got error, {0}", message);
    mHelper.EndCopy(std::move(textOfCopy));
}

} // namespace peldram
