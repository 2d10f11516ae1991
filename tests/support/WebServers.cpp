/*
 * Runs nginx from a configuration written to a temporary folder, and a small server of its own
 * that answers with bytes chosen by a function. The small one has a single thread that accepts a
 * connection, reads the request's head, records its range and replies before it takes the next.
 * Its destructor raises a flag that the sending loops watch and shuts the listener down to end the
 * accept loop.
 */
#include "support/WebServers.h"

#include "core/Files.h"
#include "core/Format.h"
#include "core/Text.h"
#include "support/FakeConsole.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <csignal>

namespace peldram {
namespace {

// Without a master process nginx keeps its user, and leaves no worker behind when it is killed. Relative paths lie in
// the temporary folder.
constexpr std::string_view kConfig = R"(
    daemon off;
    master_process off;
    pid nginx.pid;
    error_log stderr notice;
    events {{}}
    http {{
        client_body_temp_path temp;
        proxy_temp_path temp;
        fastcgi_temp_path temp;
        uwsgi_temp_path temp;
        scgi_temp_path temp;
        log_format brief '$uri $http_range $status';
        access_log access.log brief;
        log_not_found off;
        sendfile on;
        server {{ listen {0} {1}; root "{2}"; {3} }}
    }})";

// An address of this process's own makes a fixed port safe.
std::string NginxAddress() {
    return FakeConsole::Address() + ":18080";
}

void AvoidProxies() {
    // The static's initializer runs once in the process, however many servers are made.
    static const int done = ::setenv("no_proxy", "*", 1);
    static_cast<void>(done);
}

// Writes a key and a self-signed certificate into the folder. The directives can name them without
// a path because nginx.conf lies in the same folder. The address stands in subjectAltName, where
// clients look when they connect to an IP address.
std::string MakeCertificate(const TempDir& folder) {
    Process openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                     "subjectAltName=IP:" + FakeConsole::Address(), "-keyout", folder / "key", "-out",
                     folder / "certificate"});
    if (openssl.Wait() != 0)
        throw std::runtime_error(openssl.Output());
    return "ssl; ssl_protocols TLSv1.3; ssl_certificate certificate; ssl_certificate_key key";
}

// Without the opening the result is empty; without the end character it is the rest of the text,
// since find then gives npos. "GET /a HTTP/1.1" with "GET " and a space gives "/a".
std::string Between(std::string_view text, std::string_view opening, char end) {
    const std::size_t found = text.find(opening);
    text.remove_prefix(found == std::string_view::npos ? text.size() : found + opening.size());
    return std::string(text.substr(0, text.find(end)));
}

CannedServer::Request ReadRequest(int connection) {
    std::string head;
    // Reading byte by byte stops right at the blank line that ends the head. A client that leaves
    // early gives a partial head, not an error.
    for (char c; !head.ends_with("\r\n\r\n") && ::read(connection, &c, 1) == 1;)
        head += c;
    return {Between(head, "GET ", ' '), Between(head, "Range: ", '\r')};
}

} // namespace

std::string Nginx::Url() {
    AvoidProxies();
    return "http://" + NginxAddress() + "/";
}

Nginx::Nginx(const std::string& root, std::string_view directives, bool secure) {
    const std::string config =
        Format(kConfig, NginxAddress(), secure ? MakeCertificate(mFolder) : "", root, directives);
    // An ordinary user's search path lacks the folder.
    mProcess.emplace(std::vector<std::string>{FileExists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx", "-e",
                                              "stderr", "-p", mFolder.Path(), "-c",
                                              mFolder.Write("nginx.conf", config)});
    // It gives its version once it listens.
    if (!mProcess->AwaitOutput(": nginx/"))
        throw std::runtime_error("nginx did not start: " + mProcess->Output());
}

std::vector<std::string> Nginx::Stop() {
    mProcess->Signal(SIGTERM);
    mProcess->Wait();
    // The log is read after the process has ended, when nginx has no more lines to write.
    const std::string log = ReadFile(mFolder / "access.log");
    const std::vector<std::string_view> lines = Split(log, '\n');
    // The log ends with a newline, so the last piece is empty and is left out.
    return {lines.begin(), lines.end() - 1};
}

CannedServer::CannedServer(std::function<Reply(const Request&)> answer)
    : mListener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    AvoidProxies();
    // Port 0 lets the system pick a free one, which getsockname then reports for the URL.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (::bind(mListener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(mListener, 16) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size);
    mUrl = Format("http://127.0.0.1:{0}/", ntohs(address.sin_port));
    // The thread starts last, because it uses the listener and the other members at once.
    mThread = std::thread(&CannedServer::Serve, this, std::move(answer));
}

CannedServer::~CannedServer() {
    // The flag must be up before the join, or a trickling or flooding reply would go on while its
    // client stays. The listener is closed after the join, so the thread can't accept on a
    // descriptor number that has been given to something else.
    mEnding = true;
    ::shutdown(mListener, SHUT_RDWR);
    mThread.join();
    ::close(mListener);
}

std::vector<std::string> CannedServer::Ranges() const {
    const std::lock_guard lock(mMutex);
    return mRanges;
}

// A client that stops reading without going must not keep the server from its end.
void CannedServer::Flood(int connection) const {
    // A send that blocks gives up after 100 milliseconds with EAGAIN, and the loop looks at
    // mEnding again.
    const timeval patience{0, 100'000};
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const std::string spaces(64 * 1024, ' ');
    while (!mEnding) {
        if (::send(connection, spaces.data(), spaces.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN && errno != EINTR)
            return;
    }
}

void CannedServer::Serve(const std::function<Reply(const Request&)>& answer) {
    // Stalled connections stay open until the accept loop ends, which is when the server is
    // destroyed.
    std::vector<int> stalled;
    for (int connection; (connection = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const Request request = ReadRequest(connection);
        {
            // The range is recorded before the reply goes out, so a client that has its answer
            // finds its range in Ranges. The lock is needed because Ranges is called from other
            // threads.
            const std::lock_guard lock(mMutex);
            mRanges.push_back(request.range);
        }
        const Reply reply = answer(request);
        ::send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
        while (reply.trickle.count() > 0 && !mEnding && ::send(connection, " ", 1, MSG_NOSIGNAL) == 1)
            std::this_thread::sleep_for(reply.trickle);
        if (reply.endless)
            Flood(connection);
        if (reply.stall)
            stalled.push_back(connection);
        else
            ::close(connection);
    }
    for (const int connection : stalled)
        ::close(connection);
}

} // namespace peldram
