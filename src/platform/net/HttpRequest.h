// One GET of the rest of a file. It speaks http and https and nothing else, also after a redirect, never lets a
// redirect take an https request to http, and it checks certificates. Its time limits are in real time, whatever
// clock the game runs on.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace peldram {

struct HttpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HttpResponse {
    static constexpr int kPartialContent = 206;
    static constexpr int kRangeNotSatisfiable = 416;

    // Where in the file a partial body begins, and how long the file is at least.
    struct Range {
        std::int64_t first = 0;
        std::int64_t fileSize = 0;
    };

    bool IsSuccess() const { return status >= 200 && status <= 299; }
    // Such as "NotFound"; the number for a status that is rarely met.
    std::string StatusName() const;

    int status = 0;
    // The server's own words for the status.
    std::string description;
    std::optional<Range> range;
};

struct HttpTimeouts {
    std::chrono::milliseconds connect{5'000};
    // The longest that the server may send nothing.
    std::chrono::milliseconds stall{15'000};
    // A server that sends a byte now and then never stalls, so it must also send this many bytes in every window.
    std::int64_t leastBytes = 16 * 1024;
    std::chrono::milliseconds window{30'000};
    // The longest that a whole transfer may take, however fast it goes.
    std::chrono::milliseconds deadline{600'000};
};

class HttpRequest {
public:
    // Either one ends the transfer by returning false.
    using ResponseHandler = std::function<bool(const HttpResponse& response)>;
    using BodyHandler = std::function<bool(std::string_view piece)>;

    // Throws HttpError for an address that is malformed or of another protocol. Certificates are checked against the
    // system's authorities, or against those in the file named.
    HttpRequest(const std::string& url, std::int64_t firstByte, HttpTimeouts timeouts = {},
                const std::string& authorities = {});
    ~HttpRequest();

    // Blocks until the transfer ends, and tells whether the whole body came. Hands over the final response, whatever
    // its status, and then the body. Throws HttpError when the network or the server fails, and whatever a handler
    // throws. Call it once.
    bool Perform(ResponseHandler onResponse, BodyHandler onBody);
    // From any thread: Perform returns false without waiting for the server.
    void Abort();

private:
    class Transfer;
    std::unique_ptr<Transfer> mTransfer;
};

} // namespace peldram
