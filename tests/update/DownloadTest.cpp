/*
 * Runs the update's download task and its HTTP request against small local servers and checks four
 * things: the outcome text, the bytes left on disk, the ranges asked for and the errors logged.
 * The fixture owns one task object and one target file that begins as "0123", so a plain download
 * resumes at byte 4. Most tests start a download, wait until the current task stops running and
 * then compare the file. Two tests drive the request directly, because they need their own
 * certificate or much shorter time limits.
 */
#include "core/Files.h"
#include "support/FakeConsole.h"
#include "support/HostTest.h"
#include "support/Tampering.h"
#include "support/WebServers.h"
#include "update/tasks/UpdateTasks.h"

#include <sys/stat.h>

#include <filesystem>

namespace peldram {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Builds a raw reply. The fields come without a closing line break; when there are none, their
// break is dropped too, so Http("416 No", "", "sorry") gives the status line, one blank line and
// the body. No length is added, so a test that wants one must write it.
std::string Http(std::string_view status, std::string_view fields, std::string_view body) {
    return Format("HTTP/1.1 {0}\r\n{1}{2}\r\n{3}", status, fields, fields.empty() ? "" : "\r\n", body);
}

class DownloadThreads : public HostTest {
protected:
    // Without the copy helper a download is refused, as the last check of
    // WhateverEndsTheWaitCancelsTheDownloadAndKeepsItsBytes shows.
    DownloadThreads() { tasks.MakeCopyHelper(); }

    // "ok", or "error: " and the text.
    std::string Outcome() {
        // An ASSERT cannot stand in a function that returns a value, so a timeout is only recorded
        // and the state is read anyway.
        EXPECT_TRUE(AwaitNetwork(*this, [this] { return !tasks.Current()->IsRunning(); }));
        const AsyncTask::State state = tasks.Current()->GetState();
        return state.hasError ? "error: " + state.errstr.value() : "ok";
    }

    // The default size of 10 fits the ten-byte bodies below: with 4 bytes on disk, 6 are still
    // due.
    std::string Download(const std::string& url, std::int64_t size = 10) {
        tasks.StartDownloadFile(url, path, size);
        return Outcome();
    }

    // Waits for exactly this count, so it suits only a server that stops sending there; a faster
    // one could step past it. A failed ASSERT leaves this helper, not the test that called it.
    void AwaitBytes(std::int64_t count) {
        ASSERT_TRUE(AwaitNetwork(*this, [&] {
            const auto* const copy = dynamic_cast<StreamCopyHelper*>(tasks.Current());
            return copy && copy->countOfFinished() == count;
        }));
    }

    const std::string path = data.Write("file", "0123");
    UpdateTasks tasks;
};

TEST_F(DownloadThreads, NoAnswerToAResumeCorruptsTheFileOrHidesAFailure) {
    // The field name is in lower case here and capitalised in later tests, so both spellings have
    // to be understood.
    const auto partial = [](std::string_view range, std::string_view body) {
        return Http("206 Partial", Format("content-range: bytes {0}", range), body);
    };
    const std::string wrongRange = "error: the server's range does not begin at byte 4";
    // Each row is a reply to "bytes=4-". A 206 must begin at byte 4 and is appended, a 200 with a
    // body replaces the file, and a 416 means that nothing was left to fetch. A reply that ends
    // early keeps what came: "4-9/10" with only "45" leaves "012345" to resume from. An outcome of
    // just "error: " means that the task's own text is empty and the cause is in the log.
    const struct {
        std::string reply, outcome, file;
    } cases[] = {
        {partial("4-9/10", "456789"), "ok", "0123456789"},
        {partial("4-9/*", "456789"), "ok", "0123456789"},
        {Http("200 OK", "Content-Length: 10", "abcdefghij"), "ok", "abcdefghij"},
        {Http("200 OK", "Content-Length: 0", ""), "ok", "0123"},
        {Http("416 No", "", "sorry"), "ok", "0123"},
        {Http("404 Not Here", "", "sorry"), "error: http error:(NotFound)Not Here", "0123"},
        {Http("599", "", ""), "error: http error:(599)", "0123"},
        {partial("0-9/10", "0123456789"), wrongRange, "0123"},
        {partial("four", "456789"), wrongRange, "0123"},
        {Http("206 Partial", "", "456789"), wrongRange, "0123"},
        {partial("4-9/10", "45"), "error: ", "012345"},
        {partial("4-5/10", "45"), "error: ", "012345"},
        {partial("4-9/*", "45678"), "error: ", "012345678"},
        {Http("200 OK", "Content-Length: 10", "ab"), "error: ", "ab"},
        {"", "error: Empty reply from server", "0123"},
        {Http("200 OK", "X-Filler: " + std::string(64 << 20, '.'), ""), "error: the server's header is too large",
         "0123"},
    };
    for (const auto& c : cases) {
        // One reply has a header of 64 MiB, so only its start goes into the trace.
        SCOPED_TRACE(c.reply.substr(0, 80));
        data.Write("file", "0123");
        const CannedServer server({c.reply});
        EXPECT_EQ(Download(server.Url()), c.outcome);
        EXPECT_EQ(ReadFile(path), c.file);
        // One request a row: a failed download is not repeated at this level.
        EXPECT_THAT(server.Ranges(), ElementsAre("bytes=4-"));
        const std::vector<std::string> errors = log.TakeErrors();
        // Only the transfers that broke off write to the log; the other failures are told by the
        // outcome alone.
        EXPECT_EQ(errors.size(), c.outcome == "error: " ? 1u : 0u);
        EXPECT_THAT(errors, testing::Each(StartsWith("[StreamCopy]got error, ")));
    }
}

TEST_F(DownloadThreads, TheSizeDecidesWhereItBegins) {
    const CannedServer server({Http("416 No", "", "")});
    // The file already has its 4 bytes, so no request is made. With -1 the size is unknown, so the
    // file is emptied and fetched from byte 0. That is why the server sees a single range.
    EXPECT_EQ(Download(server.Url(), 4), "ok");
    EXPECT_EQ(ReadFile(path), "0123");
    EXPECT_EQ(Download(server.Url(), -1), "ok");
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_THAT(server.Ranges(), ElementsAre("bytes=0-"));
}

TEST_F(DownloadThreads, ABodyThatNeverEndsIsCutOffWhereItPassesItsSizeAndLeavesNothing) {
    const CannedServer server({.bytes = Http("200 OK", "", ""), .endless = true});
    // With 1750 the size itself is the limit; with -1 the limit is the constant for downloads of
    // unknown size.
    for (const std::int64_t size : {std::int64_t{1750}, std::int64_t{-1}}) {
        const std::int64_t most = size > 0 ? size : UpdateTasks::kMostBytesWithoutSize;
        SCOPED_TRACE(most);
        // As an earlier run could leave it; with a size it would count as complete.
        data.Write("file", std::string(5000, 'x'));
        tasks.StartDownloadFile(server.Url(), path, size);
        std::uintmax_t largest = 0;
        // Also stops as soon as the file outgrows the limit, so a missing cut-off fails here and
        // does not go on filling the disk.
        EXPECT_TRUE(AwaitNetwork(*this, [&] {
            std::error_code missing;
            largest = std::max(largest, std::filesystem::file_size(path, missing) * !missing);
            return !tasks.Current()->IsRunning() || largest > static_cast<std::uintmax_t>(most);
        }));
        EXPECT_LE(largest, static_cast<std::uintmax_t>(most));
        EXPECT_EQ(Outcome(), Format("error: the server sends more than the {0} bytes of {1}", most, path));
        // Other broken transfers keep their bytes for a resume, but an overlong one must leave no
        // file behind.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("[StreamCopy]got error, the server sends more")));
    }
    // Both runs begin at 0, so the 5000 old bytes are not continued even where a size is given.
    EXPECT_THAT(server.Ranges(), ElementsAre("bytes=0-", "bytes=0-"));
}

TEST_F(DownloadThreads, SpeaksOnlyHttpAndTrustsNoUnknownCertificate) {
    const std::string secret = "file://" + data.Write("secret", "secret");
    // These addresses are refused before any server is involved: a local file, one without a
    // scheme and one with a broken host.
    for (const std::string& url : {secret, std::string("127.0.0.1/a"), std::string("http://[/")})
        EXPECT_THAT(Download(url), AllOf(StartsWith("error: "), HasSubstr("address: " + url)));

    const CannedServer target({Http("206 Partial", "Content-Range: bytes 4-5/6", "45")});
    // The temporary server lives until the end of the full expression, and Download waits for the
    // outcome, so it can answer for as long as it is needed.
    const auto redirectTo = [this](const std::string& url) {
        return Download(CannedServer({Http("302 Found", "Content-Length: 5\r\nLocation: " + url, "moved")}).Url());
    };
    // Dropping the first four characters removes "http", so the same host and port are offered
    // under another scheme.
    for (const std::string& url : {secret, "ftp" + target.Url().substr(4)})
        EXPECT_THAT(redirectTo(url), HasSubstr("not supported"));
    // A redirect from http to http is followed. The "moved" of the first reply must not reach the
    // file, which gains only the "45" of the target.
    EXPECT_EQ(redirectTo(target.Url()), "ok");

    const Nginx secure(data.Path(), "", true);
    EXPECT_THAT(Download("https" + Nginx::Url().substr(4) + "secret"), HasSubstr("certificate"));
    EXPECT_EQ(ReadFile(path), "012345");
}

TEST_F(DownloadThreads, ASecureRequestIsNeverRedirectedToPlainText) {
    const CannedServer plain({Http("200 OK", "Content-Length: 6", "secret")});
    const std::string target = plain.Url().substr(plain.Url().find("://") + 3) + "file";
    data.Write("secret", "secret");
    const Nginx secure(data.Path(),
                       Format("location = /to-http {{ return 302 http://{0}; }} "
                              "location = /to-https {{ return 302 https://$host:$server_port/secret; }}",
                              target),
                       true);
    const std::string site = "https" + Nginx::Url().substr(4);
    // The parameter hides the fixture's path; here it is the part of the address after the site.
    // The server's own certificate is handed to the request, so the connection succeeds and only
    // the redirect is under test.
    const auto fetch = [&](const std::string& path) {
        std::string body;
        HttpRequest request(site + path, 0, {}, secure.Certificate());
        request.Perform([](const auto&) { return true; },
                        [&](std::string_view piece) {
                            body += piece;
                            return true;
                        });
        return body;
    };
    // Shows first that redirects are followed at all, so that the refusal below is due to the
    // change of scheme.
    EXPECT_EQ(fetch("to-https"), "secret");
    EXPECT_THAT([&] { fetch("to-http"); }, ThrowsMessage<HttpError>(HasSubstr("not supported")));
    // Refusing is not enough: the plain server must not even have been asked.
    EXPECT_TRUE(plain.Ranges().empty());
}

TEST_F(DownloadThreads, AFileThatCannotBeWrittenIsAnError) {
    const CannedServer server({Http("200 OK", "", std::string(5000, 'x'))});
    // The folder does not exist, so the file cannot be opened, whereas the next case fails in the
    // middle of writing: 4500 bytes fit and 5000 come.
    tasks.StartDownloadFile(server.Url(), data / "missing/file", 10);
    EXPECT_THAT(Outcome(), StartsWith("error: cannot write"));

    const DiskFullAt full(4500);
    EXPECT_THAT(Download(server.Url(), 5000), StartsWith("error: cannot write"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("[StreamCopy]got error, cannot write")));
}

// The file is the script's own, so what else stands at its name goes, and never waits for a reader or is written
// through.
TEST_F(DownloadThreads, WhatIsNoRegularFileAtTheNameMakesWayForTheDownload) {
    const CannedServer server({Http("200 OK", "", "0123456789")});
    const TempDir elsewhere;
    const std::string kept = elsewhere.Write("kept", "kept");
    for (const char* kind : {"fifo", "link"}) {
        SCOPED_TRACE(kind);
        // The name has to be free, since mkfifo and create_symlink both fail on an existing file.
        RemoveFile(path);
        if (std::string_view(kind) == "fifo")
            ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        else
            std::filesystem::create_symlink(kept, path);
        EXPECT_EQ(Download(server.Url()), "ok");
        // symlink_status does not follow links, so a link to a regular file would not pass.
        ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(ReadFile(path), "0123456789");
    }
    EXPECT_EQ(ReadFile(kept), "kept");
}

TEST_F(DownloadThreads, WhateverEndsTheWaitCancelsTheDownloadAndKeepsItsBytes) {
    const CannedServer stalling({Http("200 OK", "Content-Length: 10", "abc"), true});
    const CannedServer rest({Http("206 Partial", "Content-Range: bytes 3-4/5", "de")});
    const std::tuple<std::function<void()>, const char*, const char*> cases[] = {
        {[&] { tasks.SetFinished(); }, "ok", "abc"},
        {[&] { tasks.SetError("enough"); }, "error: enough", "abc"},
        {[&] { tasks.StartDownloadFile(rest.Url(), path, 5); }, "ok", "abcde"},
        {[&] { tasks.DisposeCopyHelper(); }, "ok", "abc"}};
    for (const auto& [interrupt, outcome, file] : cases) {
        // A size of -1 starts from byte 0, so the file that the case before left does not matter.
        tasks.StartDownloadFile(stalling.Url(), path, -1);
        // The three bytes must have come before the interruption. The third case then resumes at
        // byte 3 and adds "de" to "abc".
        AwaitBytes(3);
        interrupt();
        EXPECT_EQ(Outcome(), outcome);
        EXPECT_EQ(ReadFile(path), file);
    }
    // The last case disposed of the helper, so it has to stay last: nothing can be downloaded
    // after it.
    EXPECT_EQ(Download(rest.Url()), "error: only a step of the update script can download");
}

TEST_F(DownloadThreads, ASilentOrSlowServerRunsIntoATimeLimit) {
    const std::string header = Http("200 OK", "Content-Length: 100000", "");
    // Each row is ended by a different limit: silence, too few bytes within a window, or the total
    // time. In the last row a byte every 20 ms satisfies both the stall limit and the minimum of 1
    // byte, so only the deadline of 300 ms can stop it.
    const struct {
        CannedServer::Reply reply;
        HttpTimeouts limits;
        const char* message;
    } cases[] = {
        {{"", true}, {.stall = 50ms}, "stopped sending"},
        // A byte every 20 ms never stalls, but 5 in 100 ms is too slow.
        {{header, false, 20ms}, {.stall = 50ms, .leastBytes = 10, .window = 100ms}, "fewer than 10 bytes in 0.1 s"},
        {{header, false, 20ms},
         {.stall = 50ms, .leastBytes = 1, .window = 100ms, .deadline = 300ms},
         "taken more than 0.3 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CannedServer server(c.reply);
        HttpRequest request(server.Url(), 0, c.limits);
        // A generic lambda, so that it serves both as the check of the header and as the receiver
        // of the body.
        const auto accept = [](const auto&) { return true; };
        EXPECT_THAT([&] { request.Perform(accept, accept); }, ThrowsMessage<HttpError>(HasSubstr(c.message)));
    }
}

} // namespace
} // namespace peldram
