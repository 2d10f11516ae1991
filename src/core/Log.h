// The two logs. FWDebugUtil is the framework's and goes to the developer console; EngineLog is the platform's and goes
// to whoever hooks it. Both are safe from any thread, never throw, and do no formatting for a line nobody will read.
//
// A message without arguments is taken as it is, braces included.
#pragma once

#include "core/Format.h"
#include "core/Service.h"

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>

namespace peldram {

enum class LOG_TYPE { None, Note, Warning, Error, Verbose, VerboseWarning, VerboseError };

enum class LogChannel { Framework, Engine };

// A pattern that cannot be filled is still worth reading, so it comes back as it is.
std::string ComposeLogLine(std::string_view msg, std::span<const FormatArg> args);

// Decides where lines go. Sinks are called one at a time, with the level Note, Warning or Error; once a setter has
// returned, the sink it replaced is not running and is never called again. What a sink itself logs is only mirrored.
class LogRouter : public Service<LogRouter> {
public:
    using Sink = std::function<void(LOG_TYPE level, std::string_view line)>;

    // The receiver of one channel; an empty sink drops its lines.
    void SetSink(LogChannel channel, Sink sink);
    // Gets a copy of both channels' lines from the level `least` up.
    void SetMirror(LOG_TYPE least, Sink sink);

    int ErrorCount() const { return mErrorCount; }

    static void Write(LogChannel channel, LOG_TYPE level, std::string_view msg, std::span<const FormatArg> args);

    template <class... Args>
    static void WriteValues(LogChannel channel, LOG_TYPE level, std::string_view msg, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        Write(channel, level, msg, list);
    }

    // Sends the framework's lines to the engine's log in place of the developer console.
    std::atomic<bool> EnableLog = false;

private:
    void Deliver(LogChannel channel, LOG_TYPE level, std::string_view line);

    std::recursive_mutex mMutex;
    Sink mSinks[2];
    Sink mMirror;
    bool mInSink = false;
    std::atomic<bool> mHasSink[2] = {};
    std::atomic<LOG_TYPE> mLeastMirrored = LOG_TYPE::Verbose;
    std::atomic<int> mErrorCount = 0;
};

template <LogChannel channel>
struct LogFunctions {
    template <class... Args>
    static void Log(std::string_view msg, const Args&... args) {
        LogRouter::WriteValues(channel, LOG_TYPE::Note, msg, args...);
    }

    template <class... Args>
    static void LogNote(std::string_view msg, const Args&... args) {
        Log(msg, args...);
    }

    template <class... Args>
    static void LogWarning(std::string_view msg, const Args&... args) {
        LogRouter::WriteValues(channel, LOG_TYPE::Warning, msg, args...);
    }

    template <class... Args>
    static void LogError(std::string_view msg, const Args&... args) {
        LogRouter::WriteValues(channel, LOG_TYPE::Error, msg, args...);
    }

    static void Exception(const std::exception& e, std::string_view t = {}) {
        if (t.empty())
            LogError(e.what());
        else
            LogError("{0}\n{1}", t, e.what());
    }
};

using FWDebugUtil = LogFunctions<LogChannel::Framework>;
using EngineLog = LogFunctions<LogChannel::Engine>;

} // namespace peldram
