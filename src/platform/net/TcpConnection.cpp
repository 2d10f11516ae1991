/*
 * Keeps one TCP connection on a thread of its own that runs an io_context. The constructor starts
 * connecting and returns at once; Start then launches the read loop on a fresh thread. Send and
 * Close may come from other threads and post work to the context, where Write sends the queue in
 * batches. The state is atomic, mMutex guards the queue and the failure text, and errors lead to
 * CloseSocket, after which the thread runs out of work.
 */
#include "platform/net/TcpConnection.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

namespace peldram {

using Tcp = asio::ip::tcp;

// Only the connection's thread touches the socket; other threads post their wishes to it.
class TcpConnection::Impl {
public:
    explicit Impl(const Endpoint& peer) {
        const Tcp::endpoint endpoint(asio::ip::make_address(peer.address.text), peer.port);
        mSocket.async_connect(endpoint, [this, endpoint](std::error_code error) { OnConnect(error, endpoint); });
        Run();
    }

    // Must not run on the connection's own thread, as from within the receiver, because a thread
    // cannot join itself.
    ~Impl() {
        Close();
        if (mThread.joinable())
            mThread.join();
    }

    // Call it once: while the read loop runs, the join below would wait for the connection to end.
    void Start(Receiver receiver) {
        if (state != State::Open)
            return;
        // The thread that connected has run out of work.
        mThread.join();
        mContext.restart();
        mReceiver = std::move(receiver);
        // Begun before the thread starts, so that run() has work and does not return at once. No
        // other thread runs the context at this point.
        Receive();
        Run();
    }

    bool Send(std::string bytes) {
        const std::lock_guard lock(mMutex);
        // Compared by subtraction so that the sum cannot overflow; mQueuedBytes never exceeds the
        // limit. True means queued, not yet sent.
        if (state != State::Open || bytes.size() > kMaxQueuedBytes - mQueuedBytes)
            return false;
        mQueuedBytes += bytes.size();
        mWaiting.push_back(std::move(bytes));
        // One write is posted at a time. While it is due, later bytes just join the queue, and
        // Write takes them on its next round.
        if (!std::exchange(mWriteIsDue, true))
            asio::post(mContext, [this] { Write(); });
        return true;
    }

    void Close() {
        // The state changes at once, so Send refuses from here on, and the exchange lets only the
        // first caller post.
        if (state.exchange(State::Closed) != State::Closed)
            asio::post(mContext, [this] { CloseSocket(); });
    }

    std::string ConnectFailure() {
        const std::lock_guard lock(mMutex);
        return mConnectFailure;
    }

    std::atomic<State> state = State::Connecting;

private:
    void Run() {
        mThread = std::thread([this] { mContext.run(); });
    }

    void OnConnect(std::error_code error, const Tcp::endpoint& peer) {
        // With nobody listening on this machine, the system may hand out the peer's port and join the socket to itself.
        if (!error && mSocket.local_endpoint(error) == peer)
            error = asio::error::connection_refused;
        if (!error) {
            State connecting = State::Connecting;
            // Close may have come while connecting. A plain store would turn its Closed back into
            // Open.
            state.compare_exchange_strong(connecting, State::Open);
            return;
        }
        {
            const std::lock_guard lock(mMutex);
            // Stored before CloseSocket sets the state, so that whoever sees the failed attempt as
            // Closed can read the reason.
            mConnectFailure = error.message();
        }
        CloseSocket();
    }

    void Receive() {
        mSocket.async_read_some(asio::buffer(mIncoming), [this](std::error_code error, std::size_t size) {
            // The next read starts after the receiver returns and reuses mIncoming, so the piece
            // is valid only during the call.
            if (!error && mReceiver({mIncoming.data(), size}))
                Receive();
            else
                CloseSocket();
        });
    }

    // Sends all that has gathered since the last write as one batch.
    void Write() {
        {
            const std::lock_guard lock(mMutex);
            // mWriting is empty here, so the swap also empties the queue. Clearing mWriteIsDue
            // under the same lock makes the next Send post a new write.
            mWriting.swap(mWaiting);
            mWriteIsDue = !mWriting.empty();
        }
        if (mWriting.empty())
            return;
        std::vector<asio::const_buffer> batch;
        // The buffers only point into mWriting, which must stay untouched until OnWritten.
        for (const std::string& bytes : mWriting)
            batch.push_back(asio::buffer(bytes));
        asio::async_write(mSocket, batch, [this](std::error_code error, std::size_t size) { OnWritten(error, size); });
    }

    void OnWritten(std::error_code error, std::size_t size) {
        mWriting.clear();
        if (error)
            return CloseSocket();
        {
            const std::lock_guard lock(mMutex);
            // Bytes count against the limit until they are written, not just until they leave
            // mWaiting.
            mQueuedBytes -= size;
        }
        Write();
    }

    void CloseSocket() {
        state = State::Closed;
        std::error_code ignored;
        // Closing cancels pending reads and writes, whose handlers may come back here; closing
        // again does no harm. mWriting is left to OnWritten, since a write may still refer to it.
        mSocket.close(ignored);
        const std::lock_guard lock(mMutex);
        mWaiting.clear();
    }

    asio::io_context mContext;
    Tcp::socket mSocket{mContext};
    Receiver mReceiver;
    std::array<char, 4000> mIncoming;
    std::vector<std::string> mWriting;

    std::mutex mMutex;
    std::vector<std::string> mWaiting;
    std::size_t mQueuedBytes = 0;
    bool mWriteIsDue = false;
    std::string mConnectFailure;

    std::thread mThread;
};

TcpConnection::TcpConnection(const Endpoint& peer) : mPeer(peer), mImpl(std::make_unique<Impl>(peer)) {}

TcpConnection::~TcpConnection() = default;

TcpConnection::State TcpConnection::GetState() const {
    return mImpl->state;
}

std::string TcpConnection::ConnectFailure() const {
    return mImpl->ConnectFailure();
}

void TcpConnection::Start(Receiver receiver) {
    mImpl->Start(std::move(receiver));
}

bool TcpConnection::Send(std::string bytes) {
    return mImpl->Send(std::move(bytes));
}

void TcpConnection::Close() {
    mImpl->Close();
}

} // namespace peldram
