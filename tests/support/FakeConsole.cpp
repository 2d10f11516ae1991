/*
 * Serves one console connection at a time over blocking sockets, with poll in front to limit the
 * waits. The listener lives as long as the object, while Accept replaces the connection and HangUp
 * drops it, so a game can connect again and again. A connection must be accepted before Write or
 * Read. Messages travel as frames, which Frame builds and Read takes apart.
 */
#include "support/FakeConsole.h"

#include "services/codecs/CheckedRange.h"
#include "services/console/TcpClient.h"
#include "support/TestHost.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

namespace peldram {
namespace {

constexpr int kPatienceMilliseconds = 10'000;

bool IsReadable(int socket, int withinMilliseconds) {
    pollfd wait{socket, POLLIN, 0};
    return ::poll(&wait, 1, withinMilliseconds) > 0;
}

void SwitchOn(int socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
}

} // namespace

FakeConsole::FakeConsole() : mListener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Must come before bind. Otherwise connections left over from an earlier listener on this
    // address could make bind fail.
    SwitchOn(mListener, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{AF_INET, htons(TcpClient::port), {::inet_addr(Address().c_str())}};
    if (::bind(mListener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(mListener, 16) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on " + Address());
}

FakeConsole::~FakeConsole() {
    HangUp();
    ::close(mListener);
}

std::string FakeConsole::Address() {
    const int id = ::getpid();
    // Spreads the process id over the last three numbers: 70000 gives 127.2.17.112. The added 1
    // keeps the result away from 127.0.0.1.
    return Format("127.{0}.{1}.{2}", 1 + (id >> 16), id >> 8 & 255, id & 255);
}

std::string FakeConsole::Frame(std::string_view text, std::string_view data) {
    std::string header(8, '\0');
    // Both lengths come first, then both bodies: "hi" with "abc" gives 2 and 3 in four bytes each,
    // then "hiabc", 13 bytes in all.
    WriteLittleEndian(header, 0, static_cast<std::int32_t>(text.size()));
    WriteLittleEndian(header, 4, static_cast<std::int32_t>(data.size()));
    return header.append(text).append(data);
}

void FakeConsole::Accept(TestHost& host) {
    HangUp();
    // The system completes the connection while it still waits in the listener's queue, so the
    // game can learn of it before accept4 is called.
    if (!IsCalled(kPatienceMilliseconds) || !AwaitNetwork(host, TcpClient::Connected))
        throw std::runtime_error("the game did not connect to the console");
    Accept();
}

void FakeConsole::Accept() {
    HangUp();
    if (!IsCalled(kPatienceMilliseconds))
        throw std::runtime_error("the game did not connect to the console");
    mConnection = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
    SwitchOn(mConnection, IPPROTO_TCP, TCP_NODELAY);
}

bool FakeConsole::IsCalled(int withinMilliseconds) const {
    return IsReadable(mListener, withinMilliseconds);
}

void FakeConsole::HangUp() {
    if (mConnection >= 0)
        ::close(std::exchange(mConnection, -1));
}

void FakeConsole::Write(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a closed connection into an error return; the default signal would end
    // the whole test process.
    if (::send(mConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw std::runtime_error("the game has hung up");
}

std::optional<TcpMessage> FakeConsole::Read() const {
    std::string header;
    TcpMessage message;
    if (ReadExactly(header, 8) && ReadExactly(message.text, ReadLittleEndian<std::uint32_t>(header, 0)) &&
        ReadExactly(message.data, ReadLittleEndian<std::uint32_t>(header, 4)))
        return message;
    return std::nullopt;
}

bool FakeConsole::HasInput() const {
    // Also true once the game has hung up, because poll reports the end of the stream as readable.
    return IsReadable(mConnection, 0);
}

bool FakeConsole::ReadExactly(std::string& bytes, std::size_t size) const {
    bytes.resize(size);
    // An empty part returns at once, as waiting for it would mean waiting for bytes that belong to
    // the next frame.
    return size == 0 || (IsReadable(mConnection, kPatienceMilliseconds) &&
                         ::recv(mConnection, bytes.data(), size, MSG_WAITALL) == std::ssize(bytes));
}

bool AwaitNetwork(TestHost& host, const std::function<bool()>& condition) {
    const auto pacedCondition = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return condition();
    };
    return host.RunUntil(pacedCondition, kPatienceMilliseconds);
}

} // namespace peldram
