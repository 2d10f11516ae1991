/*
 * Wraps Asio and the system's sockets for address parsing, name lookup and datagrams to one peer.
 * Lookups go through the system's resolver, and ResolveHostWithin puts one on a thread of its own
 * to limit the wait. A DatagramSocket opens its handle with OpenSocket and gives it to an Asio UDP
 * socket, whatever its kind. Receive runs the socket's own io_context on the calling thread until
 * a packet or the deadline comes.
 */
#include "platform/net/Network.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <future>
#include <thread>

namespace peldram {
namespace {

using Udp = asio::ip::udp;

bool HasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

// Asio has no protocol for the ping socket. All three kinds send and receive alike, so each is opened here and then
// driven as if it were UDP.
int OpenSocket(DatagramSocket::Kind kind, bool v6) {
    using Kind = DatagramSocket::Kind;
    const int icmp = v6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
    const int type = kind == Kind::RawIcmp ? SOCK_RAW : SOCK_DGRAM;
    // SOCK_CLOEXEC keeps the handle from programs that this process starts. The caller owns the
    // handle returned.
    const int handle = ::socket(v6 ? AF_INET6 : AF_INET, type | SOCK_CLOEXEC, kind == Kind::Udp ? 0 : icmp);
    if (handle < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open a socket");
    return handle;
}

} // namespace

std::optional<IpAddress> IpAddress::Parse(std::string_view text) {
    std::error_code error;
    const asio::ip::address address = asio::ip::make_address(std::string(text), error);
    // The parser stops at a NUL, so an address followed by a NUL and more text would otherwise be
    // accepted.
    if (error || HasNul(text))
        return std::nullopt;
    // Writing the parsed address back makes the text canonical: "0:0:0:0:0:0:0:1" becomes "::1".
    return IpAddress{address.to_string()};
}

std::vector<IpAddress> ResolveHost(const std::string& host) {
    if (const std::optional<IpAddress> numeric = IpAddress::Parse(host))
        return {*numeric};
    // To the system's resolver an empty name means this machine.
    if (host.empty() || HasNul(host))
        throw std::system_error(asio::error::host_not_found, "resolve");
    asio::io_context context;
    std::vector<IpAddress> addresses;
    for (const auto& entry : Udp::resolver(context).resolve(host, ""))
        addresses.push_back({entry.endpoint().address().to_string()});
    return addresses;
}

std::vector<IpAddress> ResolveHostWithin(const std::string& host, std::chrono::milliseconds limit, Resolver resolver) {
    // The task holds its own copies of the host and the resolver, because a late lookup outlives
    // this call.
    std::packaged_task<std::vector<IpAddress>()> lookup([host, resolve = std::move(resolver)] {
        try {
            return resolve(host);
        } catch (const std::system_error&) {
            // Only system_error turns into an empty answer. Any other exception is stored in the
            // task and thrown again by answer.get().
            return std::vector<IpAddress>();
        }
    });
    auto answer = lookup.get_future();
    std::thread thread(std::move(lookup));
    if (answer.wait_for(limit) != std::future_status::ready) {
        // Destroying a thread that is still joinable would end the program. The future of a
        // packaged_task does not wait when destroyed, so returning here is immediate.
        thread.detach();
        return {};
    }
    thread.join();
    return answer.get();
}

struct DatagramSocket::Impl {
    asio::io_context context;
    Udp::socket socket{context};
    Udp::endpoint peer;
    bool receivesIpHeader = false;
};

DatagramSocket::DatagramSocket(Kind kind, const Endpoint& peer) : mImpl(std::make_unique<Impl>()) {
    mImpl->peer = {asio::ip::make_address(peer.address.text), peer.port};
    mImpl->socket.assign(mImpl->peer.protocol(), OpenSocket(kind, peer.address.IsV6()));
    mImpl->socket.non_blocking(true);
    // A raw IPv4 socket delivers the IP header in front of the ICMP packet; a raw IPv6 socket does
    // not.
    mImpl->receivesIpHeader = kind == Kind::RawIcmp && !peer.address.IsV6();
}

DatagramSocket::~DatagramSocket() = default;

// A packet larger than the known path MTU then fails to send instead of being split.
void DatagramSocket::ForbidFragments() {
    const bool v6 = mImpl->peer.address().is_v6();
    const int mode = v6 ? IPV6_PMTUDISC_DO : IP_PMTUDISC_DO;
    const int level = v6 ? int{IPPROTO_IPV6} : int{IPPROTO_IP};
    if (::setsockopt(mImpl->socket.native_handle(), level, v6 ? IPV6_MTU_DISCOVER : IP_MTU_DISCOVER, &mode,
                     sizeof mode))
        throw std::system_error(errno, std::generic_category(), "cannot forbid fragments");
}

std::uint16_t DatagramSocket::LocalPort() const {
    return mImpl->socket.local_endpoint().port();
}

void DatagramSocket::Send(std::string_view bytes) {
    mImpl->socket.send_to(asio::buffer(bytes), mImpl->peer);
}

std::optional<std::string> DatagramSocket::Receive(Deadline deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        std::string bytes(256, '\0');
        Udp::endpoint sender;
        std::error_code error;
        mImpl->socket.async_receive_from(asio::buffer(bytes), sender, [&](std::error_code result, std::size_t size) {
            error = result;
            bytes.resize(size);
        });
        // The previous run left the context stopped, and without a restart run_until would return
        // at once.
        mImpl->context.restart();
        mImpl->context.run_until(deadline);
        // The handler refers to bytes, sender and error on this stack frame, so it must have run
        // before they go. Cancelling completes a read that is still waiting, with
        // operation_aborted, and run() then calls its handler.
        mImpl->socket.cancel();
        mImpl->context.run();

        if (error == asio::error::operation_aborted)
            break;
        if (error)
            throw std::system_error(error, "receive");
        if (sender != mImpl->peer)
            continue;
        // The low four bits of the first byte give the header length in 32-bit words: 0x45 gives
        // 5, so 20 bytes are removed.
        if (mImpl->receivesIpHeader && !bytes.empty())
            bytes.erase(0, (bytes[0] & 15) * 4);
        return bytes;
    }
    return std::nullopt;
}

} // namespace peldram
