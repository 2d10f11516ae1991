/*
 * Runs one HTTP download on libcurl, blocking the caller until it ends, while another thread may
 * abort it. The constructor checks the address and sets up a Transfer, whose Perform stores the
 * handlers and drives the library from Run. The library calls back through Receive, which passes
 * header lines to TakeHeader and body pieces to TakeBody. Respond hands over the response at the
 * first body piece, or after the transfer when there was none. A handler's refusal or exception
 * and an Abort all set mStopped, which ends the loop.
 */
#include "platform/net/HttpRequest.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/ScopeExit.h"
#include "core/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace peldram {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kProtocols[] = "http,https";
// What was asked for in secret stays secret: a server, or whoever stands in its way, could otherwise redirect it to
// plain text.
constexpr char kSecureProtocols[] = "https";
constexpr long kMostRedirects = 10;
constexpr long kReceiveBufferSize = 256 * 1024;
// How often a silent connection is checked against the stall limit.
constexpr int kPollMilliseconds = 100;

constexpr std::pair<int, const char*> kStatusNames[] = {
    {400, "BadRequest"},          {401, "Unauthorized"},   {403, "Forbidden"},  {404, "NotFound"},
    {405, "MethodNotAllowed"},    {408, "RequestTimeout"}, {410, "Gone"},       {429, "TooManyRequests"},
    {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"}};

// The prefix test keeps out addresses without a scheme and schemes that libcurl can parse but this
// class does not serve, such as ftp.
void RequireHttpUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!StartsWithIgnoreCase(url, "http://") && !StartsWithIgnoreCase(url, "https://"))
        throw HttpError("not an http or https address: " + url);
    // c_str() ends at the first NUL for the parser, which would then judge only the text before
    // it.
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        throw HttpError("malformed address: " + url);
}

// "bytes 400-999/1000", or with "*" for the size.
std::optional<HttpResponse::Range> ParseRange(std::string_view text) {
    constexpr std::string_view kUnit = "bytes ";
    if (!StartsWithIgnoreCase(text, kUnit))
        return std::nullopt;
    const std::vector<std::string_view> halves = Split(text.substr(kUnit.size()), '/');
    const std::vector<std::string_view> ends = Split(halves.front(), '-');
    const auto first = ParseNumber<std::int64_t>(ends.front());
    const auto last = ParseNumber<std::int64_t>(ends.back());
    if (halves.size() != 2 || ends.size() != 2 || !first || !last || *last == INT64_MAX)
        return std::nullopt;
    // "bytes 400-999/1000" gives first 400 and size 1000. With "*" the size does not parse and
    // counts as 0, so 999 + 1 = 1000 is used.
    return HttpResponse::Range{*first, std::max(*last + 1, ParseNumber<std::int64_t>(halves.back()).value_or(0))};
}

// What follows the number in "HTTP/1.1 404 Not Found".
std::string DescriptionOf(std::string_view statusLine) {
    // In the example the two spaces are at 8 and 12, and what starts at 12 is trimmed to "Not
    // Found". Without a second space the description is empty.
    const std::size_t end = statusLine.find(' ', statusLine.find(' ') + 1);
    return std::string(end == std::string_view::npos ? "" : Trim(statusLine.substr(end)));
}

} // namespace

std::string HttpResponse::StatusName() const {
    const auto known = std::ranges::find(kStatusNames, status, &std::pair<int, const char*>::first);
    return known == std::end(kStatusNames) ? std::to_string(status) : known->second;
}

// It goes through the multi interface, because only that can be woken from another thread.
class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, std::int64_t firstByte, HttpTimeouts timeouts, const std::string& authorities)
        : mLimits(timeouts) {
        if (!mEasy || !mMulti)
            throw HttpError("cannot start the HTTP client");
        Set(CURLOPT_URL, url.c_str());
        // A firstByte of 400 asks for "400-", which is everything from there to the end. libcurl
        // copies string options, so the temporary need not outlive the call.
        Set(CURLOPT_RANGE, (std::to_string(firstByte) + "-").c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, StartsWithIgnoreCase(url, "https://") ? kSecureProtocols : kProtocols);
        if (!authorities.empty())
            Set(CURLOPT_CAINFO, authorities.c_str());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
        // Keeps libcurl from using signals for its timeouts, which would be process-wide and unfit
        // for a program with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // A name lookup that hangs is left to end by itself, and not waited for.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_ERRORBUFFER, mErrorText);
        Set(CURLOPT_HEADERFUNCTION, Receive<&Transfer::TakeHeader>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, Receive<&Transfer::TakeBody>);
        Set(CURLOPT_WRITEDATA, this);
    }

    bool Perform(ResponseHandler onResponse, BodyHandler onBody) {
        mOnResponse = std::move(onResponse);
        mOnBody = std::move(onBody);
        const CURLcode result = Run();
        // The order of these tests matters. A handler that throws also sets mStopped, and a
        // stopped transfer also ends with an error from the library, so the most specific cause is
        // looked at first.
        if (mFailure)
            std::rethrow_exception(mFailure);
        if (mStopped)
            return false;
        if (result != CURLE_OK)
            throw HttpError(Describe(result));
        // A response without a body has not reached the handler yet. After a body this does
        // nothing and returns true.
        return Respond();
    }

    void Abort() {
        // The flag is set before the wakeup, so that the loop finds it when the poll returns. It
        // is never cleared: an Abort before Perform makes Perform return false without connecting.
        mStopped = true;
        curl_multi_wakeup(mMulti.get());
    }

private:
    // No exception may pass through the library, so one waits until Perform has got out of it.
    template <bool (Transfer::*take)(std::string_view)>
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        try {
            if (!self.mStopped && (self.*take)({bytes, count})) {
                // Taken after the handler has returned, so time spent in the handler does not
                // count as the server's silence. Header bytes count towards the rate as well.
                self.mLastHeard = Clock::now();
                self.mWindowBytes += static_cast<std::int64_t>(count);
                return count;
            }
        } catch (const std::exception&) {
            self.mFailure = std::current_exception();
        }
        self.mStopped = true;
        // Returning 0 would pass for success on an empty piece, so a distinct error value is used.
        return CURL_WRITEFUNC_ERROR;
    }

    std::string Describe(CURLcode result) const {
        // The library refuses a header line past its limit as if its own memory had run out.
        if (result == CURLE_OUT_OF_MEMORY && mOnResponse)
            return "the server's header is too large";
        return mErrorText[0] ? mErrorText : curl_easy_strerror(result);
    }

    static void Check(CURLMcode result) {
        if (result != CURLM_OK)
            throw HttpError(curl_multi_strerror(result));
    }

    // curl_easy_setopt is variadic and converts nothing, so the value must have exactly the type
    // that the option expects. This is why numbers are passed as long.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(mEasy.get(), option, value); result != CURLE_OK)
            throw HttpError(curl_easy_strerror(result));
    }

    CURLcode Run() {
        Check(curl_multi_add_handle(mMulti.get(), mEasy.get()));
        // Also runs when CheckPace or Check throws, so the easy handle has left the multi handle
        // before either is cleaned up.
        const ScopeExit remove([this] { curl_multi_remove_handle(mMulti.get(), mEasy.get()); });
        const Clock::time_point start = Clock::now();
        mLastHeard = mWindowStart = start;
        while (!mStopped) {
            int count = 0;
            Check(curl_multi_perform(mMulti.get(), &count));
            // There is one transfer on this multi handle, so the first message is its end. Neither
            // value written to count is used.
            if (const CURLMsg* const end = curl_multi_info_read(mMulti.get(), &count))
                return end->data.result;
            CheckPace(start);
            // Returns early on network activity or on Abort's wakeup. Otherwise the loop comes
            // round after 100 ms to check the pace.
            Check(curl_multi_poll(mMulti.get(), nullptr, 0, kPollMilliseconds, nullptr));
        }
        // Perform does not report this value, because mStopped is set whenever the loop ends here.
        return CURLE_ABORTED_BY_CALLBACK;
    }

    // Called from Run and not from a callback, so it may throw directly. The first window opens
    // with the transfer, so connecting counts towards it.
    void CheckPace(Clock::time_point start) {
        const Clock::time_point now = Clock::now();
        if (now - mLastHeard > mLimits.stall)
            throw HttpError("the server has stopped sending");
        if (now - start > mLimits.deadline)
            throw HttpError(Format("the download has taken more than {0} s", mLimits.deadline.count() / 1000.0));
        if (now - mWindowStart < mLimits.window)
            return;
        // With the default limits, a window of 30 s that brought 16384 bytes passes and one with
        // 16383 throws. Bytes beyond the minimum are not carried into the next window.
        if (mWindowBytes < mLimits.leastBytes)
            throw HttpError(Format("the server sends fewer than {0} bytes in {1} s", mLimits.leastBytes,
                                   mLimits.window.count() / 1000.0));
        mWindowStart = now;
        mWindowBytes = 0;
    }

    bool TakeHeader(std::string_view line) {
        constexpr std::string_view kRangeField = "Content-Range:";
        // Each response in a chain of redirects begins with its own status line. Starting afresh
        // there keeps the range and description of a redirect out of the final response.
        if (line.starts_with("HTTP/"))
            mResponse = {.description = DescriptionOf(line)};
        else if (StartsWithIgnoreCase(line, kRangeField))
            mResponse.range = ParseRange(Trim(line.substr(kRangeField.size())));
        return true;
    }

    // When the response handler refuses, the body handler does not see the piece.
    bool TakeBody(std::string_view piece) { return Respond() && mOnBody(piece); }

    // Only the first byte of a body, or the end of the transfer, shows that a response is the final one.
    bool Respond() {
        if (!mOnResponse)
            return true;
        long status = 0;
        curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        mResponse.status = static_cast<int>(status);
        // The member is emptied before the handler runs, so the handler is called at most once,
        // even if it throws.
        return std::exchange(mOnResponse, nullptr)(mResponse);
    }

    const HttpTimeouts mLimits;
    // libcurl writes here through a plain pointer. Members are destroyed in reverse order, so the
    // buffer must stay declared before mEasy.
    char mErrorText[CURL_ERROR_SIZE] = {};
    ResponseHandler mOnResponse;
    BodyHandler mOnBody;
    HttpResponse mResponse;
    Clock::time_point mLastHeard;
    // Bytes are counted in windows of time, for the least rate.
    Clock::time_point mWindowStart;
    std::int64_t mWindowBytes = 0;
    std::exception_ptr mFailure;
    // Atomic because Abort sets it from other threads while Run and Receive read it.
    std::atomic<bool> mStopped = false;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mEasy{curl_easy_init(), curl_easy_cleanup};
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{curl_multi_init(), curl_multi_cleanup};
};

HttpRequest::HttpRequest(const std::string& url, std::int64_t firstByte, HttpTimeouts timeouts,
                         const std::string& authorities) {
    // Initialised once per process, by whichever request comes first, and without a race between
    // threads. A failure is kept and thrown for later requests too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        throw HttpError(curl_easy_strerror(started));
    RequireHttpUrl(url);
    mTransfer = std::make_unique<Transfer>(url, firstByte, timeouts, authorities);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Perform(ResponseHandler onResponse, BodyHandler onBody) {
    return mTransfer->Perform(std::move(onResponse), std::move(onBody));
}

void HttpRequest::Abort() {
    mTransfer->Abort();
}

} // namespace peldram
