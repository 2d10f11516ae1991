// Addresses, name lookup and datagram sockets. Calls block the calling thread, and failures throw std::system_error.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

struct IpAddress {
    // Nothing unless the text is a numeric IPv4 or IPv6 address.
    static std::optional<IpAddress> Parse(std::string_view text);

    bool IsV6() const { return text.find(':') != std::string::npos; }
    bool operator==(const IpAddress&) const = default;

    // In canonical form, so that equal addresses have equal texts.
    std::string text;
};

struct Endpoint {
    IpAddress address;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

// A numeric address resolves to itself.
std::vector<IpAddress> ResolveHost(const std::string& host);

// Empty when the lookup fails or outlasts the limit. A lookup cannot be cancelled: a late one runs on by itself, and
// its answer reaches nobody.
using Resolver = std::function<std::vector<IpAddress>(const std::string& host)>;
std::vector<IpAddress> ResolveHostWithin(const std::string& host, std::chrono::milliseconds limit,
                                         Resolver resolver = ResolveHost);

class DatagramSocket {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    enum class Kind {
        Udp,
        // Sees every ICMP packet that reaches the machine, and needs a privilege.
        RawIcmp,
        // The system's unprivileged ping socket, where it is enabled. The system picks the echo identifier.
        Ping,
    };

    // A socket that talks to one peer. ICMP has no ports: give 0.
    DatagramSocket(Kind kind, const Endpoint& peer);
    ~DatagramSocket();

    void ForbidFragments();
    std::uint16_t LocalPort() const;

    void Send(std::string_view bytes);
    // Sleeps until the peer sends something, and returns its first 256 bytes; nothing when the deadline comes first.
    // What anyone else sends is discarded.
    std::optional<std::string> Receive(Deadline deadline);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace peldram
