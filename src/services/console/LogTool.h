// Forwards the engine's log to the developer console, under the verbose log types.
#pragma once

#include "core/Log.h"

namespace peldram {

struct LogTool {
    enum class SystemLogType { Error, Assert, Warning, Log, Exception };

    static void RegisterVerboseLogs();
    static void UnregisterVerboseLogs();

    static LOG_TYPE SystemLogType2GMLogType(SystemLogType type);
    static std::string_view GetErrorPrefix(SystemLogType type);
    static void LogHandler(std::string_view condition, std::string_view stack, SystemLogType type);
};

} // namespace peldram
