#include "services/console/LogTool.h"

#include "services/console/TcpClient.h"

namespace peldram {
namespace {

// A sink runs within the call that logs, so an error that comes from a catch block is the report of an exception.
LogTool::SystemLogType KindOfLine(LOG_TYPE level) {
    using enum LogTool::SystemLogType;
    if (level == LOG_TYPE::Error)
        return std::current_exception() ? Exception : Error;
    return level == LOG_TYPE::Warning ? Warning : Log;
}

} // namespace

void LogTool::RegisterVerboseLogs() {
    // The engine's log keeps no stack traces.
    LogRouter::Current().SetSink(
        LogChannel::Engine, [](LOG_TYPE level, std::string_view line) { LogHandler(line, "", KindOfLine(level)); });
}

void LogTool::UnregisterVerboseLogs() {
    LogRouter::Current().SetSink(LogChannel::Engine, nullptr);
}

LOG_TYPE LogTool::SystemLogType2GMLogType(SystemLogType type) {
    switch (type) {
    case SystemLogType::Error:
    case SystemLogType::Assert:
    case SystemLogType::Exception:
        return LOG_TYPE::VerboseError;
    case SystemLogType::Warning:
        return LOG_TYPE::VerboseWarning;
    case SystemLogType::Log:
        return LOG_TYPE::Verbose;
    }
    return LOG_TYPE::Note;
}

std::string_view LogTool::GetErrorPrefix(SystemLogType type) {
    return type == SystemLogType::Exception ? "<UncaughtException>" : "<Error>";
}

void LogTool::LogHandler(std::string_view condition, std::string_view stack, SystemLogType type) {
    const LOG_TYPE logType = SystemLogType2GMLogType(type);
    if (logType == LOG_TYPE::VerboseError)
        TcpClient::fprintf(logType, "{0}: {1}\nStackTrack:\n{2}", GetErrorPrefix(type), condition, stack);
    else
        TcpClient::fprintf(logType, condition);
}

} // namespace peldram
