// The probes time the real network, so unlike the rest of the game they read the real clock.
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/engine/Random.h"
#include "platform/net/Ping.h"
#include "services/codecs/CheckedRange.h"
#include "services/device/qz_gameware.h"

#include <algorithm>
#include <system_error>

namespace peldram {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kLookupLimit(4000);
// Sent several times, since any one may be lost.
constexpr int kProbeDatagrams = 5;

constexpr int kIcmpHeaderSize = 8;
constexpr int kEchoDataSize = 24;
constexpr int kEchoSize = kIcmpHeaderSize + kEchoDataSize;

constexpr int kLookupFailed = -1;
constexpr int kSendFailed = -4;
constexpr int kReceiveFailed = -5;
constexpr int kNoReply = -6;

int MillisecondsSince(Clock::time_point start) {
    return static_cast<int>((Clock::now() - start) / milliseconds(1));
}

std::optional<IpAddress> FirstIPv4(const std::string& host) {
    const std::vector<IpAddress> addresses = ResolveHost(host);
    const auto found = std::ranges::find(addresses, false, &IpAddress::IsV6);
    return found == addresses.end() ? std::nullopt : std::optional(*found);
}

std::string EchoRequest() {
    qz_gameware::IcmpPacket packet{.Type = 8, .Identifier = 45, .Data = std::string(kEchoDataSize, '#')};
    std::string bytes(kEchoSize, '\0');
    qz_gameware::Serialize(packet, bytes, kEchoSize, kEchoDataSize);
    packet.CheckSum = InternetChecksum(bytes);
    qz_gameware::Serialize(packet, bytes, kEchoSize, kEchoDataSize);
    return bytes;
}

} // namespace

std::optional<IpAddress> qz_gameware::GetAddressFromHost(const std::string& host) {
    const Clock::time_point start = Clock::now();
    const std::vector<IpAddress> addresses = ResolveHostWithin(host, kLookupLimit);
    std::optional<IpAddress> chosen;
    if (!addresses.empty())
        chosen = addresses[Random::Range(0, static_cast<std::int32_t>(addresses.size()))];
    FWDebugUtil::LogNote("dns rst diff: {0},{1}", MillisecondsSince(start), chosen ? chosen->text : "");
    return chosen;
}

std::string qz_gameware::GetIPFromHost(const std::string& host) {
    return GetAddressFromHost(host).value_or(IpAddress()).text;
}

std::string qz_gameware::gethostip(const std::string& szHost) {
    return IpAddress::Parse(szHost) ? szHost : FirstIPv4(szHost).value_or(IpAddress()).text;
}

int qz_gameware::MyPingByUDP(std::string_view host, int timeout) {
    const std::vector<std::string_view> parts = Split(host, ':', 2);
    const std::int32_t port = parts.size() == 2 ? ParseNumber<std::int32_t>(parts[1]).value_or(0) : 0;
    if (port < 1 || port > 65535)
        return -1;
    try {
        const std::optional<IpAddress> address = GetAddressFromHost(std::string(parts[0]));
        if (!address)
            return -1;
        DatagramSocket socket(DatagramSocket::Kind::Udp, {*address, static_cast<std::uint16_t>(port)});
        const Clock::time_point start = Clock::now();
        try {
            for (int i = 0; i < kProbeDatagrams; ++i)
                socket.Send("req");
        } catch (const std::system_error& e) {
            // Those that did leave may still be answered.
            FWDebugUtil::Exception(e);
        }
        return socket.Receive(start + milliseconds(timeout)) ? MillisecondsSince(start) : -1;
    } catch (const std::system_error& e) {
        FWDebugUtil::Exception(e);
        return -1;
    }
}

int qz_gameware::Ping(const std::string& ip, int timeout) {
    const std::optional<milliseconds> roundTrip = SendEcho(ResolveHost(ip).at(0), "iep", milliseconds(timeout));
    return roundTrip ? static_cast<int>(roundTrip->count()) : -1;
}

int qz_gameware::MyPing(const std::string& host, int timeout) {
    std::optional<IpAddress> address;
    try {
        address = FirstIPv4(host);
    } catch (const std::system_error&) {
        return kLookupFailed;
    }
    if (!address)
        return kLookupFailed;

    DatagramSocket socket(DatagramSocket::Kind::RawIcmp, {*address});
    const std::string request = EchoRequest();
    const Clock::time_point start = Clock::now();
    bool sent = false;
    try {
        socket.Send(request);
        sent = true;
        return AwaitEchoReply(socket, request, start + milliseconds(timeout)) ? MillisecondsSince(start) : kNoReply;
    } catch (const std::system_error&) {
        return sent ? kReceiveFailed : kSendFailed;
    }
}

int qz_gameware::Serialize(const IcmpPacket& packet, std::string& Buffer, int PacketSize, int PingData) {
    const std::string_view data = CheckedRange(packet.Data, 0, PingData);
    std::ranges::copy(data, WritableRange(Buffer, kIcmpHeaderSize, PingData).begin());
    WriteLittleEndian(Buffer, 0, packet.Type);
    WriteLittleEndian(Buffer, 1, packet.SubCode);
    WriteLittleEndian(Buffer, 2, packet.CheckSum);
    WriteLittleEndian(Buffer, 4, packet.Identifier);
    WriteLittleEndian(Buffer, 6, packet.SequenceNumber);
    return kIcmpHeaderSize + PingData == PacketSize ? PacketSize : -1;
}

std::uint16_t qz_gameware::checksum(std::span<const std::uint16_t> buffer, int size) {
    const std::string_view bytes(reinterpret_cast<const char*>(buffer.data()), buffer.size_bytes());
    return InternetChecksum(CheckedRange(bytes, 0, std::int64_t{size} * 2));
}

} // namespace peldram
