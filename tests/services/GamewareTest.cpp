#include "core/Files.h"
#include "core/Md5.h"
#include "core/ScopeExit.h"
#include "platform/activity/Activity.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "services/device/qz_gameware.h"
#include "services/plugins/iap.h"
#include "support/HostTest.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <future>

namespace peldram {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Gameware = HostTest;
using Account = qz_gameware::Account;

TEST_F(Gameware, TimesFollowTheLocalWallClock) {
    const ScopeExit restoreZone([] {
        ::unsetenv("TZ");
        ::tzset();
    });
    constexpr std::int32_t kNewYear = 1704067200;
    EXPECT_EQ(qz_gameware::HMS_TimeIntToStr(kNewYear), "2024-01-01 08:00");

    const struct {
        const char* zone;
        int diff, hour, minute;
        const char* shown;
    } cases[] = {{"AAA-8", 0, 0, 0, "01-01 08:00"},
                 {"AAA0", -28800, 16, 0, "01-01 00:00"},
                 {"AAA-6:30", -5400, 23, -30, "01-01 06:30"},
                 {"AAA-7", -3600, 23, 0, "01-01 07:00"},
                 {"AAA+5", -46800, 11, 0, "12-31 19:00"}};
    qz_gameware::Current().nSvrTimeDiff = 7;
    for (const auto& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(qz_gameware::GetCurTime(), std::chrono::system_clock::to_time_t(Time::WallClock()) + c.diff + 7);
        EXPECT_EQ(qz_gameware::GetTimeZoneDiffFromGMT8(), c.diff);
        int h = 0, m = 0;
        qz_gameware::GetDailyResetTick(h, m);
        EXPECT_EQ(std::pair(h, m), std::pair(c.hour, c.minute));
        EXPECT_EQ(qz_gameware::TimeIntToStr(kNewYear), c.shown);
    }
    EXPECT_EQ(qz_gameware::YMD_TimeIntToStr(kNewYear) + " " + qz_gameware::HM_TimeIntToStr(kNewYear),
              "2023-12-31 19:00");
}

TEST_F(Gameware, TheLocaleDecidesTheLanguageCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "en"},   {"pt_BR.UTF-8", "pt"}, {"ar", "ara"},   {"th_TH", "th"},    {"tr", "en"},
        {"xx", "en"}, {"zh", "zh"},          {"zh_CN", "zh"}, {"zh-Hant", "cht"}, {"zh_TW.UTF-8", "cht"}};
    iap::Init();
    for (const auto& [locale, code] : cases) {
        const SystemInfo device(locale);
        EXPECT_EQ(qz_gameware::GetCurLang(), code) << locale;
    }
}

TEST(GamewareText, ListsNumbersAndBytesConvert) {
    EXPECT_THAT(qz_gameware::load_int("1**-3"), ElementsAre(1, 0, -3));
    EXPECT_THAT(qz_gameware::load_int_dot(""), ElementsAre());
    EXPECT_THAT(qz_gameware::load_string_dot("a*b,,"), ElementsAre("a*b", "", ""));
    EXPECT_THAT(qz_gameware::load_float("(-1.5)*()*2"), ElementsAre(-1.5f, 0, 2));
    EXPECT_THROW(qz_gameware::load_int("1*x"), std::invalid_argument);
    EXPECT_THROW(qz_gameware::load_float("("), std::invalid_argument);

    EXPECT_EQ(qz_gameware::FixVector3({-1.239f, 2.5f, 1e30f}, 2), Vector3(-1.23f, 2.5f, 21474836.47f));
    EXPECT_EQ(qz_gameware::FixFloat(5, -400), 0);
    EXPECT_EQ(qz_gameware::BytesToStr("a\xFF\0cd"s), "a\uFFFD");
    EXPECT_EQ(qz_gameware::UrlEncode("A\né"), "%41%0a%c3%a9");
    EXPECT_EQ(qz_gameware::IPToStr(0xFF01A8C0), "192.168.1.255");
    EXPECT_TRUE(qz_gameware::IsNumOrLetter("aZ09"));
    for (const char* text : {"", "a_b", "ab\n", "é"})
        EXPECT_FALSE(qz_gameware::IsNumOrLetter(text)) << text;
}

TEST_F(Gameware, CommandTextsReachTheirTargets) {
    iap::Init();
    std::vector<std::string> seen;
    Application::Current().urlHandler = [&](const std::string& url) { seen.push_back("open " + url); };
    Activity::Current().intercept = [&](std::string_view, const Activity::Arguments& arguments) {
        seen.push_back(arguments[0] + "|" + arguments[1]);
        return 0;
    };
    for (const char* command : {"url a b", "url", "URL x", "apicmd one", "apicmd one,two,three", "cmd iap_apple",
                                "cmd nobody,Hello", "cmd iap_apple,CallbackFromPlugin,head a,b", "msg hello", ""})
        qz_gameware::doStrCmd(command);
    iap::instance->AlertMsg(0, "never");
    iap::instance->AlertMsg(30, "come back");
    EXPECT_FALSE(Application::Current().quitRequested);
    qz_gameware::doStrCmd("qrl bye");

    EXPECT_THAT(seen, ElementsAre("open a b", "open ", "one|", "one|two,three", "alert|30 come back", "open bye"));
    EXPECT_EQ(log.Count("head ok: a,b"), 1);
    EXPECT_TRUE(Application::Current().quitRequested);
}

TEST_F(Gameware, CacheFilesReadBackUnderTheirFlags) {
    for (const std::string& text : {""s, "x"s, std::string(5000, 'w') + "关卡"}) {
        for (const int flags : {0, 1, 2, 3}) {
            qz_gameware::WriteFile("cache", text, flags & 1, flags & 2);
            EXPECT_EQ(qz_gameware::ReadFile("cache", flags & 1, flags & 2), text) << flags;
        }
    }
    EXPECT_LT(ReadFile(data / "cache").size(), 100u);
    EXPECT_EQ(qz_gameware::ReadFile("cache", true, false), "");

    qz_gameware::WriteFile("cache", "hello", false, true);
    EXPECT_EQ(ToHex(ReadFile(data / "cache")), "50e1e7698f");
    qz_gameware::WriteFile("cache", "cut\0off"s);
    EXPECT_TRUE(qz_gameware::CopyCacheFile("cache", "copy"));
    EXPECT_EQ(qz_gameware::ReadFile("copy"), "cut");

    qz_gameware::DeleteFile("cache");
    qz_gameware::DeleteFile("cache");
    EXPECT_EQ(qz_gameware::ReadFile("cache"), "");
    EXPECT_FALSE(qz_gameware::CopyCacheFile("cache", "copy"));
    EXPECT_EQ(log.Count("Copy from:" + data / "cache" + ", to:" + data / "copy" + " FAIL! ,"), 1);
    EXPECT_THROW(qz_gameware::WriteFile("no folder/file", "x"), std::system_error);
    EXPECT_THROW(qz_gameware::WriteFile("../outside", "x"), std::invalid_argument);
    EXPECT_FALSE(qz_gameware::EnsureExistsPath(data / "copy/below a file"));

    // Without a key nothing can be enciphered, but an empty text needs no cipher.
    qz_gameware::Current().szKey.clear();
    qz_gameware::WriteFile("cache", "", false, true);
    EXPECT_EQ(qz_gameware::ReadFile("cache", false, true), "");
    EXPECT_THROW(qz_gameware::WriteFile("cache", "x", false, true), std::invalid_argument);
}

TEST_F(Gameware, TheLastThreeAccountsAreRememberedNewestFirst) {
    qz_gameware::EnsureUserPath();
    qz_gameware::WriteFile("user/acct.txt", "bare\r\n##|wd_bn|##nameless\r\nann##|wd_bn|##old", false, true);
    qz_gameware::WriteAcct("user/acct.txt", "bob", "b");
    EXPECT_EQ(qz_gameware::ReadFile("user/acct.txt", false, true),
              "bob##|wd_bn|##b\r\nbare##|wd_bn|##\r\nann##|wd_bn|##old");

    qz_gameware::WriteAcct("user/acct.txt", "ann", "new");
    qz_gameware::WriteAcct("user/acct.txt", "cy", "#c");
    qz_gameware::WriteAcct("user/guest.txt", "visitor", "unused");
    EXPECT_EQ(qz_gameware::ReadFile("user/guest.txt", false, true), "visitor##|wd_bn|##");

    for (const Account& bad :
         {Account{"a##|wd_bn|##b", ""}, {"a##|wd_bn|", "x"}, {"a", "##|wd_bn|##"}, {"a\n", ""}, {"a", "\r"}})
        EXPECT_THROW(qz_gameware::WriteAcct("user/acct.txt", bad.name, bad.password), std::invalid_argument)
            << bad.name;
    for (int step = 1; step <= 4; ++step) {
        const FailNthWrite failure(step);
        EXPECT_THROW(qz_gameware::WriteAcct("user/acct.txt", "lost", ""), std::system_error);
    }
    const std::vector<Account> expected = {{"cy", "#c"}, {"ann", "new"}, {"bob", "b"}};
    EXPECT_EQ(qz_gameware::Current().m_acct, expected);
    qz_gameware::ReadAcct();
    EXPECT_EQ(qz_gameware::Current().m_acct, expected);
}
TEST_F(Gameware, ARememberedAccountWrittenAgainMovesToTheFront) {
    qz_gameware::EnsureUserPath();
    for (const char* name : {"ann", "bob", "cy"})
        qz_gameware::WriteAcct("user/acct.txt", name, "old");
    qz_gameware::WriteAcct("user/acct.txt", "cy", "new");
    EXPECT_EQ(qz_gameware::ReadFile("user/acct.txt", false, true),
              "cy##|wd_bn|##new\r\nbob##|wd_bn|##old\r\nann##|wd_bn|##old");
}

class UdpServer {
public:
    UdpServer() {
        const timeval patience{10, 0};
        ::setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        socklen_t size = sizeof mAddress;
        EXPECT_EQ(::bind(mSocket, reinterpret_cast<sockaddr*>(&mAddress), size), 0);
        ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&mAddress), &size);
    }

    ~UdpServer() { ::close(mSocket); }

    std::string Address() const { return "127.0.0.1:" + std::to_string(ntohs(mAddress.sin_port)); }

    // Returns the next request, after `replier` has answered it.
    std::string Serve(const UdpServer& replier) const {
        char request[16] = {};
        sockaddr client{};
        socklen_t size = sizeof client;
        ::recvfrom(mSocket, request, sizeof request - 1, 0, &client, &size);
        ::sendto(replier.mSocket, "rsp", 3, 0, &client, size);
        return request;
    }

private:
    int mSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in mAddress{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
};

using ProbeThreads = HostTest;

TEST_F(ProbeThreads, OnlyTheProbedServerCanAnswer) {
    const UdpServer honest, silent, impostor;
    auto request = std::async(std::launch::async, [&] { return honest.Serve(honest); });
    EXPECT_GE(qz_gameware::MyPingByUDP(honest.Address(), 10'000), 0);
    EXPECT_EQ(request.get(), "req");
    EXPECT_EQ(log.Count("dns rst diff: "), 1);

    request = std::async(std::launch::async, [&] { return silent.Serve(impostor); });
    const std::clock_t processorTime = std::clock();
    EXPECT_EQ(qz_gameware::MyPingByUDP(silent.Address(), 300), -1);
    EXPECT_LT(std::clock() - processorTime, CLOCKS_PER_SEC / 10) << "the wait spins";

    for (const char* bad : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:http", "127.0.0.1:65536", "127.0.0.1:-1", ":80"})
        EXPECT_EQ(qz_gameware::MyPingByUDP(bad, 10'000), -1) << bad;
    EXPECT_EQ(qz_gameware::gethostip("localhost"), "127.0.0.1");
}

TEST_F(Gameware, AnEchoRequestHasItsLayoutAndChecksum) {
    const qz_gameware::IcmpPacket packet{8, 0, 0x0201, 45, 3, "####"};
    std::string bytes(10, '.');
    EXPECT_EQ(qz_gameware::Serialize(packet, bytes, 10, 2), 10);
    EXPECT_EQ(ToHex(bytes), "080001022d0003002323");
    EXPECT_EQ(qz_gameware::Serialize(packet, bytes, 40, 2), -1);
    EXPECT_THROW(qz_gameware::Serialize(packet, bytes, 11, 3), std::out_of_range);

    // The example of RFC 1071.
    const std::uint16_t words[] = {0x0001, 0xF203, 0xF4F5, 0xF6F7};
    EXPECT_EQ(qz_gameware::checksum(words, 4), 0xFFFF - 0xDDF2);
    EXPECT_THROW(qz_gameware::checksum(words, 5), std::out_of_range);
}

TEST_F(Gameware, ThisMachineAnswersBothKindsOfEcho) {
    try {
        DatagramSocket(DatagramSocket::Kind::RawIcmp, {{"127.0.0.1"}});
    } catch (const std::system_error& e) {
        GTEST_SKIP() << "raw ICMP needs a privilege that this process lacks: " << e.what();
    }
    EXPECT_GE(qz_gameware::Ping("127.0.0.1", 10'000), 0);
    EXPECT_GE(qz_gameware::MyPing("localhost", 10'000), 0);
    EXPECT_EQ(qz_gameware::MyPing("127.0.0.1", 0), -6);
    EXPECT_EQ(qz_gameware::MyPing("", 10'000), -1);
}

TEST_F(Gameware, ThisMachineAnswersAnEchoOverIPv6) {
    try {
        DatagramSocket(DatagramSocket::Kind::Udp, {{"::1"}, 9}).Send("req");
        DatagramSocket(DatagramSocket::Kind::RawIcmp, {{"::1"}});
    } catch (const std::system_error& e) {
        GTEST_SKIP() << "this needs IPv6 and the privilege for raw ICMP: " << e.what();
    }
    EXPECT_GE(qz_gameware::Ping("::1", 10'000), 0);
}

} // namespace
} // namespace peldram
