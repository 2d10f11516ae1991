#include "core/Log.h"

#include "core/ScopeExit.h"

namespace peldram {

std::string ComposeLogLine(std::string_view msg, std::span<const FormatArg> args) {
    if (args.empty())
        return std::string(msg);
    try {
        return FormatList(msg, args);
    } catch (const FormatError&) {
        return std::string(msg);
    }
}

void LogRouter::SetSink(LogChannel channel, Sink sink) {
    const std::lock_guard lock(mMutex);
    mHasSink[static_cast<int>(channel)] = static_cast<bool>(sink);
    mSinks[static_cast<int>(channel)] = std::move(sink);
}

void LogRouter::SetMirror(LOG_TYPE least, Sink sink) {
    const std::lock_guard lock(mMutex);
    mLeastMirrored = sink ? least : LOG_TYPE::Verbose;
    mMirror = std::move(sink);
}

void LogRouter::Write(LogChannel channel, LOG_TYPE level, std::string_view msg, std::span<const FormatArg> args) {
    LogRouter* router = TryCurrent();
    if (!router)
        return;
    if (level == LOG_TYPE::Error)
        ++router->mErrorCount;
    if (router->EnableLog)
        channel = LogChannel::Engine;
    if (!router->mHasSink[static_cast<int>(channel)] && level < router->mLeastMirrored)
        return;
    try {
        router->Deliver(channel, level, ComposeLogLine(msg, args));
    } catch (const std::exception&) {
        // There is nowhere left to report a failure of the log itself.
    }
}

void LogRouter::Deliver(LogChannel channel, LOG_TYPE level, std::string_view line) {
    const std::lock_guard lock(mMutex);
    if (mMirror && level >= mLeastMirrored)
        mMirror(level, line);
    const Sink sink = mSinks[static_cast<int>(channel)];
    if (!sink || mInSink)
        return;
    mInSink = true;
    const ScopeExit leave([this] { mInSink = false; });
    sink(level, line);
}

} // namespace peldram
