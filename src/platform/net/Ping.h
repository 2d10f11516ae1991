// ICMP echo: the round trip to another machine.
#pragma once

#include "platform/net/Network.h"

namespace peldram {

// The checksum of RFC 1071, over little-endian words. Stored little-endian, it is right on the wire.
std::uint16_t InternetChecksum(std::string_view bytes);

// Waits for the reply to an echo request that the socket has sent; any other packet is discarded.
bool AwaitEchoReply(DatagramSocket& socket, std::string_view request, DatagramSocket::Deadline deadline);

// Sends one echo that may not be fragmented. Nothing when no reply comes in time; throws std::system_error when it
// cannot be sent, as where the system allows this process no ICMP at all.
std::optional<std::chrono::milliseconds> SendEcho(const IpAddress& address, std::string_view payload,
                                                  std::chrono::milliseconds timeout);

} // namespace peldram
