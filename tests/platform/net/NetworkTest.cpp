/*
 * Tests address parsing, host lookup under a time limit and the matching of ping replies. Lookups
 * take a replaceable resolver, which lets a test decide when an answer arrives. Replies are made
 * by hand and sent over loopback, so nothing outside the machine is needed.
 */
#include "platform/net/Ping.h"

#include <gmock/gmock.h>

#include <future>

namespace peldram {
namespace {

using namespace std::chrono_literals;
using Kind = DatagramSocket::Kind;

const IpAddress kLoopback{"127.0.0.1"};

DatagramSocket::Deadline In(std::chrono::milliseconds time) {
    return std::chrono::steady_clock::now() + time;
}

TEST(IpAddress, OnlyNumericAddressesParse) {
    EXPECT_EQ(IpAddress::Parse("10.0.0.1"), IpAddress{"10.0.0.1"});
    EXPECT_EQ(IpAddress::Parse("0:0:0:0:0:0:0:1"), IpAddress{"::1"});
    // The last text is nine characters long with a zero byte after the seventh. A parser that
    // stops at the zero would take it for a valid address.
    for (const std::string& text :
         std::vector<std::string>{"", "localhost", "1.2.3.256", "1.2.3.4:80", {"1.2.3.4\0x", 9}})
        EXPECT_FALSE(IpAddress::Parse(text)) << text;
}

TEST(LookupThreads, ALateAnswerReachesNobody) {
    std::promise<void> release;
    // A shared future can be copied, as the std::function that holds this callable requires.
    const auto late = [released = release.get_future().share()](const std::string&) {
        released.wait();
        return std::vector<IpAddress>{{"127.0.0.9"}};
    };
    EXPECT_THAT(ResolveHostWithin("slow", 10ms, late), testing::IsEmpty());

    const auto next = [&](const std::string& host) {
        // Lets the abandoned lookup finish while this one is under way, so its answer turns up
        // just when somebody is waiting.
        release.set_value();
        return ResolveHost(host);
    };
    const std::vector<IpAddress> answer = ResolveHostWithin("localhost", 10s, next);
    EXPECT_THAT(answer, testing::Contains(kLoopback));
    EXPECT_THAT(answer, testing::Not(testing::Contains(IpAddress{"127.0.0.9"})));
    EXPECT_THAT(ResolveHostWithin("", 10s), testing::IsEmpty());
}

// Replies are forged here by sending them over loopback, where a raw socket hears its own packets.
TEST(Ping, OnlyTheMatchingReplyFromThePeerCounts) {
    std::optional<DatagramSocket> socket;
    std::optional<DatagramSocket> ofAnotherPeer;
    try {
        socket.emplace(Kind::RawIcmp, Endpoint{kLoopback});
        ofAnotherPeer.emplace(Kind::RawIcmp, Endpoint{{"127.0.0.77"}});
    } catch (const std::system_error& e) {
        GTEST_SKIP() << "raw ICMP needs a privilege that this process lacks: " << e.what();
    }
    // An ICMP echo header: type, code, two checksum bytes, two for the identifier and two for the
    // sequence number. Type 8 is a request and 0 a reply.
    const auto packet = [](char type, char identifier) { return std::string{type, 0, 0, 0, 'P', identifier, 9, 9}; };
    const std::string request = packet(8, 1);

    // First the right identifier under a wrong type, then a reply to somebody else's identifier.
    socket->Send(packet(3, 1));
    socket->Send(packet(0, 2));
    EXPECT_FALSE(AwaitEchoReply(*socket, request, In(50ms)));

    socket->Send(packet(0, 1));
    EXPECT_TRUE(AwaitEchoReply(*socket, request, In(10s)));
    EXPECT_FALSE(AwaitEchoReply(*ofAnotherPeer, request, In(50ms)));
}

} // namespace
} // namespace peldram
