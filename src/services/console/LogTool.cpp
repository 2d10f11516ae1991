#include "services/console/LogTool.h"

#include "services/console/TcpClient.h"

namespace peldram {

void LogTool::RegisterVerboseLogs() {
    LogRouter::Current().SetSink(LogChannel::Engine, [](LOG_TYPE level, std::string_view line) {
        using enum SystemLogType;
        // The engine's log keeps no stack traces.
        LogHandler(line, "", level == LOG_TYPE::Error ? Error : level == LOG_TYPE::Warning ? Warning : Log);
    });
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
