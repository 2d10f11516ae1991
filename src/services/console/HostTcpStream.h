// The framed stream to the developer console. Sending is safe from any thread, never waits for the network and never
// mixes two frames; received frames queue up for the main thread.
#pragma once

#include "platform/net/TcpConnection.h"
#include "services/TextRecord.h"
#include "services/console/FrameReader.h"

#include <mutex>

namespace peldram {

class HostTcpStream {
public:
    // Takes over an open connection.
    explicit HostTcpStream(std::unique_ptr<TcpConnection> socket) : m_socket(std::move(socket)) {}

    void Start();
    // Messages that have not been taken are lost.
    void Close() { m_socket->Close(); }
    bool Connected() const { return m_socket->GetState() == TcpConnection::State::Open; }
    const Endpoint& Peer() const { return m_socket->Peer(); }

    // Moves the oldest message, if there is one, to TopMsg. False when the stream is closed.
    bool Peek();

    // What the console may send ahead of the game, counting each message as its two parts and a little more. A console
    // that goes past it is hung up on; otherwise one that sends faster than the frames take its messages would fill
    // the memory.
    static constexpr std::size_t kMaxReceivedBytes = 32 << 20;

    // Both copy what they are given. False when the frame was dropped, because the stream is closed or the console has
    // fallen too far behind.
    bool SendText(std::string_view t, std::string_view affix = {}, int affix_index = 0, int affix_size = -1);
    bool SendRaw(std::string_view frame);

    // A frame with affix_size bytes of affix as its data, or all from affix_index on for a negative size. Throws for a
    // range outside affix and for a part above the limit, to which a text counts four bytes for each UTF-16 unit.
    static std::string MakeSendData(std::string_view t, std::string_view affix = {}, int affix_index = 0,
                                    int affix_size = -1);
    // A frame whose data is zeroes, for the caller to fill in.
    static std::string MakeBuffer(const TextRecord& json, int affixSize);
    static void CheckLimitThenThrow(std::int64_t c);

    std::optional<TcpMessage> TopMsg;

private:
    // The receiving thread's own.
    FrameReader mReader;
    std::deque<TcpMessage> mCompleted;

    std::mutex mMutex;
    std::deque<TcpMessage> m_msgqueue;
    std::size_t mQueuedBytes = 0;
    // Last, so that its thread ends before what it writes to.
    std::unique_ptr<TcpConnection> m_socket;
};

} // namespace peldram
