/*
 * Measures a round trip by sending an ICMP echo request and waiting for the reply that carries the
 * same identity. SendEcho picks the socket, builds the packet with EchoRequest and leaves the
 * matching to AwaitEchoReply.
 */
#include "platform/net/Ping.h"

#include <unistd.h>

#include <system_error>

namespace peldram {
namespace {

constexpr char kEchoRequest = 8;
constexpr char kEchoReply = 0;
constexpr char kEchoRequestV6 = static_cast<char>(128);
constexpr char kEchoReplyV6 = static_cast<char>(129);

// A reply repeats the four bytes from here: the identifier and the sequence number.
constexpr std::size_t kIdentifierOffset = 4;

// The identifier goes in high byte first, and the sequence number stays 0.
std::string EchoRequest(bool v6, std::uint16_t identifier, std::string_view payload) {
    std::string packet(8, '\0');
    packet[0] = v6 ? kEchoRequestV6 : kEchoRequest;
    packet[kIdentifierOffset] = static_cast<char>(identifier >> 8);
    packet[kIdentifierOffset + 1] = static_cast<char>(identifier);
    packet += payload;
    // Summed while the checksum field is still zero, as the checksum requires.
    const std::uint16_t checksum = InternetChecksum(packet);
    packet[2] = static_cast<char>(checksum);
    packet[3] = static_cast<char>(checksum >> 8);
    return packet;
}

} // namespace

std::uint16_t InternetChecksum(std::string_view bytes) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        sum += static_cast<std::uint8_t>(bytes[i]) << i % 2 * 8;
    // Folding once may carry again: 0x1FFFF becomes 0x10000 and then 1.
    while (sum >> 16)
        sum = (sum >> 16) + (sum & 0xFFFF);
    return static_cast<std::uint16_t>(~sum);
}

bool AwaitEchoReply(DatagramSocket& socket, std::string_view request, DatagramSocket::Deadline deadline) {
    // The request must hold at least the 8 bytes of an echo header. Its own type is not accepted,
    // so a request that comes back on a raw socket is not taken for the reply.
    const char type = request.at(0) == kEchoRequestV6 ? kEchoReplyV6 : kEchoReply;
    const std::string_view identity = request.substr(kIdentifierOffset, 4);
    while (const std::optional<std::string> packet = socket.Receive(deadline)) {
        if (packet->size() >= 8 && packet->front() == type && packet->substr(kIdentifierOffset, 4) == identity)
            return true;
    }
    return false;
}

std::optional<std::chrono::milliseconds> SendEcho(const IpAddress& address, std::string_view payload,
                                                  std::chrono::milliseconds timeout) {
    std::optional<DatagramSocket> socket;
    bool systemPicksIdentifier = true;
    try {
        // The ping socket is tried first because it needs no privilege; the raw socket is the
        // fallback.
        socket.emplace(DatagramSocket::Kind::Ping, Endpoint{address});
    } catch (const std::system_error&) {
        socket.emplace(DatagramSocket::Kind::RawIcmp, Endpoint{address});
        systemPicksIdentifier = false;
    }
    socket->ForbidFragments();

    std::string request = EchoRequest(address.IsV6(), static_cast<std::uint16_t>(::getpid()), payload);
    const auto start = std::chrono::steady_clock::now();
    socket->Send(request);
    if (systemPicksIdentifier)
        request = EchoRequest(address.IsV6(), socket->LocalPort(), payload);
    if (!AwaitEchoReply(*socket, request, start + timeout))
        return std::nullopt;
    // Cut to whole milliseconds, so a reply within the first one gives 0, which differs from
    // nothing.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

} // namespace peldram
