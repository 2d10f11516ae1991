// One outgoing TCP connection, served by a thread of its own that lasts only while there is something to wait for. No
// call waits for the network, and all but Start are safe from any thread.
#pragma once

#include "platform/net/Network.h"

namespace peldram {

class TcpConnection {
public:
    enum class State { Connecting, Open, Closed };

    // Runs on the connection's thread with the bytes as they come. Returning false closes the connection.
    using Receiver = std::function<bool(std::string_view bytes)>;

    // The most that may be waiting for the peer to read it.
    static constexpr std::size_t kMaxQueuedBytes = 16 << 20;

    // Starts connecting.
    explicit TcpConnection(const Endpoint& peer);
    // Once it returns, the receiver is not running and never runs again.
    ~TcpConnection();

    const Endpoint& Peer() const { return mPeer; }
    State GetState() const;
    // Why the attempt to connect failed; empty when it did not.
    std::string ConnectFailure() const;

    // Starts sending and receiving on an open connection. Call it once.
    void Start(Receiver receiver);

    // Queues the bytes, all or none: false when the connection is not open or the queue has no room for them.
    bool Send(std::string bytes);
    // What the system has not yet taken from the queue is lost.
    void Close();

private:
    class Impl;

    Endpoint mPeer;
    std::unique_ptr<Impl> mImpl;
};

} // namespace peldram
