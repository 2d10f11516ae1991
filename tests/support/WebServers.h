// Web servers on loopback for one test: a real one, and one that sends whatever the test makes up.
#pragma once

#include "support/Paths.h"
#include "support/Process.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace peldram {

// A single nginx process that serves a folder, as the user who runs the test. Only one can run in a test program.
class Nginx {
public:
    // Such as "http://127.1.2.3:18080/". Nothing answers there while no server runs.
    static std::string Url();

    // The directives go into the server's block. A secure one speaks TLS, with a certificate that nobody vouches for.
    explicit Nginx(const std::string& root, std::string_view directives = {}, bool secure = false);

    // The secure one's certificate, which a client can be told to trust.
    std::string Certificate() const { return mFolder / "certificate"; }

    // Stops the server, and gives a line for each request: "/path bytes=0- 206".
    std::vector<std::string> Stop();

private:
    TempDir mFolder;
    std::optional<Process> mProcess;
};

class CannedServer {
public:
    struct Reply {
        std::string bytes;
        // Keeps the connection open afterwards, and silent.
        bool stall = false;
        // Then sends a space at this interval, until the client goes. It keeps the server from taking others.
        std::chrono::milliseconds trickle{};
        // Then sends spaces as fast as the client takes them, until it goes; the same holds.
        bool endless = false;
    };

    struct Request {
        std::string path;
        // The value of the Range field.
        std::string range;
    };

    // The function runs on the server's thread.
    explicit CannedServer(std::function<Reply(const Request&)> answer);
    explicit CannedServer(Reply reply) : CannedServer([reply](const Request&) { return reply; }) {}
    ~CannedServer();

    // Ends with "/".
    const std::string& Url() const { return mUrl; }
    // The ranges that have been asked for.
    std::vector<std::string> Ranges() const;

private:
    void Serve(const std::function<Reply(const Request&)>& answer);
    void Flood(int connection) const;

    int mListener;
    std::string mUrl;
    mutable std::mutex mMutex;
    std::vector<std::string> mRanges;
    std::atomic<bool> mEnding = false;
    std::thread mThread;
};

} // namespace peldram
