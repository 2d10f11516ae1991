// The commands that the developer console can send. They are served only in a build whose setting console_commands is
// on, since they let the console read and change the player's files.
#pragma once

#include "services/console/TcpClient.h"

namespace peldram {

struct EventInfo {
    std::optional<std::string> operator[](std::string_view name) const { return data.Find(name); }
    // Throws when the field is missing.
    std::string Require(std::string_view name) const;

    // The field "event" names the command.
    TextRecord data;
    std::string m_byData;
    // The stream that it came on.
    const HostTcpStream* source = nullptr;
};

struct GMTcpEvents {
    // Reads a frame as an event, and executes it.
    static void Dispatch(TcpMessage message, const HostTcpStream& source);
    // Serves only the connected console. Failures are logged to it.
    static void Execute(const EventInfo& info);

    // Does nothing without a console. Throws when the frame is too large, or the console too far behind to take it.
    static void Send(const TextRecord& d, std::string_view affix = {});

    template <class... Args>
    static void Log(LOG_TYPE t, std::string_view msg, const Args&... args) {
        TcpClient::fprintf(t, msg, args...);
    }
};

} // namespace peldram
