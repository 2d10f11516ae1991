#include "services/console/TcpClient.h"

#include "core/BuildSettings.h"
#include "core/StaticProperties.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/routines/CoroutineTool.h"
#include "services/console/ConsoleConfig.h"
#include "services/console/ConsoleLink.h"
#include "services/console/GMTcpEvents.h"
#include "services/console/LogTool.h"

namespace peldram {
namespace {

constexpr std::string_view kLogTypeNames[] = {"None",    "Note",           "Warning",     "Error",
                                              "Verbose", "VerboseWarning", "VerboseError"};

// A record of this much text fits a frame even when every byte of it takes a six-character escape.
constexpr std::size_t kSafeLineSize = 80'000;

std::string LogRecord(LOG_TYPE type, std::string_view line) {
    return Format(R"({{"event":"log","type":"{0}","text":{1}}})", kLogTypeNames[static_cast<int>(type)],
                  QuoteJson(line));
}

void SendLine(HostTcpStream& stream, LOG_TYPE type, std::string_view line) {
    try {
        stream.SendText(LogRecord(type, line));
    } catch (const std::length_error&) {
        stream.SendText(LogRecord(type, std::string(line.substr(0, kSafeLineSize)) + "..."));
    }
}

} // namespace

const Type& TcpClient::StaticType() {
    static const Type type = Describe<TcpClient, Component>("GM_TOOL.TcpClient").Build();
    return type;
}

void TcpClient::Load(GameObject& obj) {
    if (instance)
        return;
    CreateTcpClient(obj)->ServerIP = LoadConfigIP();
    instance->ConnectServer();
}

void TcpClient::ReconnectServer(std::string ip) {
    if (instance)
        instance->Reconnect(std::move(ip));
    else
        CreateRetryingClient(Application::Current().mainComponent->gameObject(), std::move(ip))->ConnectServer();
}

void TcpClient::DisconnectServer() {
    if (const Handle<TcpClient> client = std::exchange(instance, nullptr))
        client->DestroyImmediate();
}

void TcpClient::Reconnect(std::string ip) {
    CloseConnection();
    TcpClient& next = *CreateRetryingClient(Application::Current().mainComponent->gameObject(), std::move(ip));
    next.StartRoutine(next.ConnectLater());
    DestroyImmediate();
}

Handle<TcpClient> TcpClient::CreateTcpClient(GameObject& go) {
    return instance = go.AddComponent<TcpClient>();
}

Handle<TcpClient> TcpClient::CreateRetryingClient(GameObject& go, std::string ip) {
    const Handle<TcpClient> client = CreateTcpClient(go);
    client->m_ByConnectFirst = false;
    client->ServerIP = std::move(ip);
    return client;
}

Routine TcpClient::ConnectLater() {
    co_await CoroutineTool::waitForSeconds_5;
    ConnectServer();
}

void TcpClient::ConnectServer() {
    CloseConnection();
    mAwaitsResult = true;
    try {
        const std::optional<IpAddress> address = IpAddress::Parse(ServerIP);
        if (!address)
            throw std::invalid_argument(ServerIP + " is not a numeric address");
        m_connection = std::make_unique<TcpConnection>(Endpoint{*address, port});
    } catch (const std::exception& e) {
        mStartFailure = e.what();
    }
}

void TcpClient::CloseConnection() {
    mAwaitsResult = false;
    m_connection.reset();
    if (!m_tcpstream)
        return;
    LogTool::UnregisterVerboseLogs();
    LogRouter::Current().SetSink(LogChannel::Framework, nullptr);
    ConsoleLink::Current().SetStream(nullptr);
    std::exchange(m_tcpstream, nullptr)->Close();
}

void TcpClient::OnFrame() {
    if (TcpConnected()) {
        DrainMessages();
    } else if (mAwaitsResult && (!m_connection || m_connection->GetState() != TcpConnection::State::Connecting)) {
        mAwaitsResult = false;
        if (m_connection && m_connection->GetState() == TcpConnection::State::Open)
            OnConnect();
        else
            OnConnectFailed(m_connection ? m_connection->ConnectFailure() : mStartFailure);
    }
}

void TcpClient::DrainMessages() {
    // The turn is timed by the machine's clock, which knows what the work has cost; the game's may stand still.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    if (start < mNextTurn)
        return;
    // A command may run scripts, and they may disconnect.
    const std::shared_ptr<HostTcpStream> stream = m_tcpstream;
    Clock::time_point now = start;
    for (int taken = 0; taken < kMessagesPerFrame && now - start < kLongestTurn && stream->Peek() && stream->TopMsg;
         ++taken) {
        if (BuildSettings::Flag("console_commands"))
            GMTcpEvents::Dispatch(std::move(*stream->TopMsg), *stream);
        now = Clock::now();
    }
    mNextTurn = now + (now - start) * kRestPerTurn;
}

void TcpClient::OnConnect() {
    try {
        m_tcpstream = std::make_shared<HostTcpStream>(std::move(m_connection));
        m_tcpstream->Start();
        ConsoleLink::Current().SetStream(m_tcpstream);
        fprintf(LOG_TYPE::Warning, "GMTool client connected");
        SendSystemInfo();
        // Last, so that no other thread's line gets ahead of those two. Until now the logs had nobody to format for.
        LogRouter::Current().SetSink(LogChannel::Framework,
                                     [](LOG_TYPE level, std::string_view line) { fprintf(level, line); });
        LogTool::RegisterVerboseLogs();
    } catch (const std::exception& e) {
        fprintf(LOG_TYPE::Error, "GMTool OnConnect error : {0}", e.what());
    }
}

void TcpClient::OnConnectFailed(const std::string& failure) {
    if (m_ByConnectFirst)
        return;
    fprintf(LOG_TYPE::Error, "GMTool OnConnect error : {0}", failure);
    Reconnect(ServerIP);
}

bool TcpClient::Connected() {
    const std::shared_ptr<HostTcpStream> stream = ConsoleLink::Stream();
    return stream && stream->Connected();
}

bool TcpClient::IsConsole(const HostTcpStream* stream) const {
    return TcpConnected() && stream == m_tcpstream.get() && stream->Peer().port == port &&
           stream->Peer().address == IpAddress::Parse(ServerIP);
}

bool TcpClient::SendText(std::string_view t, std::string_view affix, int affix_index, int affix_size) {
    return m_tcpstream && m_tcpstream->SendText(t, affix, affix_index, affix_size);
}

void TcpClient::SendRaw(std::string_view rawData) {
    if (const std::shared_ptr<HostTcpStream> stream = ConsoleLink::Stream())
        stream->SendRaw(rawData);
}

void TcpClient::SendSystemInfo() {
    TextRecord record{{"event", "SystemInfo"}};
    for (const auto& [name, read] : StaticProperties::Of("CorvaneEngine.SystemInfo"))
        record.Set("CorvaneEngine.SystemInfo." + std::string(name), read().value_or("(null)"));
    if (instance)
        instance->SendText(record.ToJson());
}

void TcpClient::SendLogRecord(LOG_TYPE t, std::string_view msg, std::span<const FormatArg> args) {
    const std::shared_ptr<HostTcpStream> stream = ConsoleLink::Stream();
    if (stream && stream->Connected())
        SendLine(*stream, t, ComposeLogLine(msg, args));
}

std::optional<std::string> TcpClient::LoadConfig(std::string_view name) {
    return ConsoleConfig::Current().Get(name);
}

void TcpClient::SaveConfig(std::string_view name, std::optional<std::string> value) {
    ConsoleConfig::Current().Set(name, std::move(value));
}

std::string TcpClient::LoadConfigIP() {
    const std::string& builtIn = BuildSettings::Text("console_address");
    return LoadIP().value_or(builtIn.empty() ? "127.0.0.1" : builtIn);
}

} // namespace peldram
