// The game's side of the developer console: connects to it, and sends it both logs and a description of the device.
// There is one client at a time; reconnecting replaces it. Connected, SendRaw and fprintf are safe from any thread.
#pragma once

#include "core/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "services/console/HostTcpStream.h"

#include <chrono>

namespace peldram {

class TcpClient final : public Component {
public:
    PELDRAM_TYPE

    static constexpr std::uint16_t port = 37406;
    // A frame's turn with what the console has sent ends after this many messages, or once it has lasted kLongestTurn;
    // the rest waits. After a turn the console rests for kRestPerTurn times as long as the turn took, so that whatever
    // its messages cost, it never has more than an eighth of the main thread. A console that sends faster than that
    // cannot hold up the game, and is hung up on once it is too far ahead.
    static constexpr int kMessagesPerFrame = 16;
    static constexpr std::chrono::microseconds kLongestTurn{2000};
    static constexpr int kRestPerTurn = 7;

    static constinit inline Handle<TcpClient> instance;

    // Makes a client for the configured address unless there is one. It tries once, and fails in silence.
    static void Load(GameObject& obj);
    // Tries every five seconds until the console answers. With a client to replace, the first try waits too.
    static void ReconnectServer(std::string ip);
    static void DisconnectServer();
    static bool Connected();

    // A whole frame.
    static void SendRaw(std::string_view rawData);
    static void SendSystemInfo();

    // Sends a log record, or drops it when no console is connected or the console has stopped reading. It never fails:
    // a line too long for a frame is cut, and a malformed pattern is sent as it is.
    template <class... Args>
    static void fprintf(LOG_TYPE t, std::string_view msg, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        SendLogRecord(t, msg, list);
    }

    static std::optional<std::string> LoadConfig(std::string_view name);
    static void SaveConfig(std::string_view name, std::optional<std::string> value);
    static std::optional<std::string> LoadIP() { return LoadConfig("server_ip"); }
    static void SaveIP(std::optional<std::string> ip) { SaveConfig("server_ip", std::move(ip)); }
    // The stored address, or else the build setting console_address, or else this machine.
    static std::string LoadConfigIP();

    static Handle<TcpClient> CreateTcpClient(GameObject& go);

    void ConnectServer();
    void CloseConnection();
    void Reconnect(std::string ip);

    // False when the frame was dropped.
    bool SendText(std::string_view t, std::string_view affix = {}, int affix_index = 0, int affix_size = -1);
    bool SendRawData(std::string_view rawData) { return m_tcpstream && m_tcpstream->SendRaw(rawData); }

    bool IsConnecting() const { return m_connection != nullptr; }
    bool TcpConnected() const { return m_tcpstream && m_tcpstream->Connected(); }
    // Whether this is the open stream, and leads to the configured console.
    bool IsConsole(const HostTcpStream* stream) const;

    std::string ServerIP;

private:
    static void SendLogRecord(LOG_TYPE t, std::string_view msg, std::span<const FormatArg> args);
    static Handle<TcpClient> CreateRetryingClient(GameObject& go, std::string ip);

    void OnFrame() override;
    void OnDestroyed() override { CloseConnection(); }

    void DrainMessages();
    void OnConnect();
    void OnConnectFailed(const std::string& failure);
    Routine ConnectLater();

    std::shared_ptr<HostTcpStream> m_tcpstream;
    std::unique_ptr<TcpConnection> m_connection;
    // Why an attempt could not even begin.
    std::string mStartFailure;
    bool mAwaitsResult = false;
    bool m_ByConnectFirst = true;
    std::chrono::steady_clock::time_point mNextTurn;
};

} // namespace peldram
