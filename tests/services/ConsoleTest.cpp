#include "core/Files.h"
#include "core/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "services/codecs/CheckedRange.h"
#include "services/console/GMTcpEvents.h"
#include "services/console/LowMemoryManager.h"
#include "support/FakeConsole.h"
#include "support/ScriptTest.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <thread>

namespace peldram {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;
using testing::UnorderedElementsAre;

TEST(ConsoleFrames, AreReassembledHoweverTheyAreCut) {
    const std::deque<TcpMessage> sent = {
        {"{}", "a"}, {"exactly 4000", std::string(3980, 'b')}, {"é", std::string(9000, '\0')}};
    std::string bytes;
    for (const TcpMessage& message : sent)
        bytes += FakeConsole::Frame(message.text, message.data);
    bytes += "\1\0\0"s;

    for (const std::size_t piece : {1u, 7u, 4000u, 100'000u}) {
        FrameReader reader;
        std::deque<TcpMessage> received;
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            ASSERT_TRUE(reader.DoRecv(std::string_view(bytes).substr(at, piece), received));
        EXPECT_TRUE(received == sent) << piece;
    }

    std::deque<TcpMessage> received;
    ASSERT_TRUE(FrameReader().DoRecv(FakeConsole::Frame("a\xFF\xC3z", "d"), received));
    EXPECT_EQ(received.at(0).text, "a\uFFFD\uFFFDz") << "the text is made well-formed";
}

TEST(ConsoleFrames, HaveLimitsInBothDirections) {
    const auto accepts = [](std::int32_t textSize, std::int32_t dataSize) {
        std::string header(8, '\0');
        WriteLittleEndian(header, 0, textSize);
        WriteLittleEndian(header, 4, dataSize);
        std::deque<TcpMessage> received;
        return FrameReader().DoRecv(header, received);
    };
    EXPECT_TRUE(accepts(2097152, 2097152));
    for (const int bad : {0, -1, 2097153})
        EXPECT_FALSE(accepts(bad, 1) || accepts(1, bad)) << bad;

    EXPECT_EQ(HostTcpStream::MakeSendData("é", "abcd", 1), "\2\0\0\0\3\0\0\0ébcd"s);
    EXPECT_EQ(HostTcpStream::MakeSendData("", "abcd", 1, 2), "\0\0\0\0\2\0\0\0bc"s);
    EXPECT_THROW(HostTcpStream::MakeSendData("", "abcd", 3, 2), std::out_of_range);
    EXPECT_THROW(HostTcpStream::MakeSendData("", "abcd", 5), std::out_of_range);
    EXPECT_NO_THROW(HostTcpStream::MakeSendData(std::string(524287, 'x') + "关"));
    EXPECT_THAT([] { HostTcpStream::MakeSendData(std::string(524289, 'x')); },
                testing::ThrowsMessage<std::length_error>("TCPStream data_max : 2097156"s));
}

class ConsoleThreads : public ScriptTest {
protected:
    void Connect() {
        TcpClient::DisconnectServer();
        TcpClient::ReconnectServer(FakeConsole::Address());
        console.Accept(*this);
    }

    // What the game has sent since the last call.
    std::vector<TcpMessage> Sent() {
        TcpClient::instance->SendText("end");
        std::vector<TcpMessage> messages;
        for (TcpMessage message; (message = console.Read().value()).text != "end";)
            messages.push_back(std::move(message));
        return messages;
    }

    std::vector<std::string> SentTexts() {
        std::vector<std::string> texts;
        for (const TcpMessage& message : Sent())
            texts.push_back(message.text);
        return texts;
    }

    static std::string Line(std::string_view type, std::string_view text) {
        return Format(R"({{"event":"log","type":"{0}","text":"{1}"}})", type, text);
    }

    FakeConsole console;
};

TEST_F(ConsoleThreads, TheStoredAddressIsGreetedAndSentBothLogs) {
    EXPECT_EQ(TcpClient::LoadConfigIP(), "127.0.0.1");
    TcpClient::SaveIP(FakeConsole::Address());
    Start();
    FWDebugUtil::Log("too early");
    console.Accept(*this);

    FWDebugUtil::LogWarning("{0} \"pieces\"", 5);
    TcpClient::fprintf(LOG_TYPE::None, "{0} \xFF");
    TcpClient::fprintf(LOG_TYPE::Note, "{1}", 1);
    EngineLog::Log("plain");
    EngineLog::LogWarning("odd");
    EngineLog::LogError("bad {0}");
    log.TakeErrors();
    const std::vector<std::string> texts = SentTexts();
    ASSERT_THAT(texts, ElementsAre(Line("Warning", "GMTool client connected"),
                                   StartsWith(R"({"event":"SystemInfo","CorvaneEngine.SystemInfo.deviceModel":")"),
                                   Line("Warning", R"(5 \"pieces\")"), Line("None", "{0} \uFFFD"), Line("Note", "{1}"),
                                   Line("Verbose", "plain"), Line("VerboseWarning", "odd"),
                                   Line("VerboseError", R"(<Error>: bad {0}\nStackTrack:\n)")));
    EXPECT_EQ(TextRecord::Parse(texts[1])->Fields().size(), 14u);

    try {
        throw std::runtime_error("thrown");
    } catch (const std::exception& e) {
        EngineLog::Exception(e);
    }
    log.TakeErrors();
    EXPECT_THAT(SentTexts(), ElementsAre(Line("VerboseError", R"(<UncaughtException>: thrown\nStackTrack:\n)")));

    FWDebugUtil::Log(std::string(600'000, '\1'));
    EXPECT_THAT(SentTexts(), ElementsAre(EndsWith(R"(\u0001..."})")));
}

TEST_F(ConsoleThreads, ScriptsKeepTheConfigurationAndABrokenOneDisturbsNothing) {
    Run("Morvid.SetGMConfig('a', 1) Morvid.SetGMConfig('b', '') Morvid.SetGMConfig('c', 'x') Morvid.SetGMConfig('c')");
    EXPECT_EQ(ReadFile(data / "gh/GMTool.json"), R"({"a":"1","b":""})");
    ExpectValues({{"Morvid.GetGMConfig('a'), Morvid.GetGMConfig('b'), Morvid.GetGMConfig('c')", "'1', nil, nil"},
                  {"Morvid.StrIsIP('::1'), Morvid.StrIsIP('host'), Morvid.StrIsIP()", "true, false, false"}});

    for (const char* broken : {"{", "[1]", R"({"server_ip":"my console"})"}) {
        data.Write("gh/GMTool.json", broken);
        Start();
        RunFrames(3);
        EXPECT_TRUE(TcpClient::instance) << broken;
    }
}

TEST_F(ConsoleThreads, OnlyAReconnectKeepsTrying) {
    const std::string address = "127.200" + FakeConsole::Address().substr(FakeConsole::Address().find('.', 4));
    TcpClient::SaveIP(address);
    Start();
    const Handle<TcpClient> first = TcpClient::instance;
    int frames = 0;
    ASSERT_TRUE(AwaitNetwork(*this, [&] { return ++frames > 50; }));
    RunSeconds(6);
    EXPECT_EQ(TcpClient::instance, first);
    EXPECT_TRUE(first->IsConnecting());

    TcpClient::ReconnectServer(address);
    const Handle<TcpClient> second = TcpClient::instance;
    EXPECT_FALSE(first);
    RunSeconds(4.9f);
    EXPECT_FALSE(second->IsConnecting());
    RunSeconds(0.1f);
    ASSERT_TRUE(AwaitNetwork(*this, [&] { return !second; }));

    TcpClient::instance->ServerIP = FakeConsole::Address();
    RunSeconds(5.1f);
    console.Accept(*this);
}

TEST_F(ConsoleThreads, ADroppedConnectionStaysDownUntilTheScriptsReconnect) {
    SetGlobal("address", FakeConsole::Address());
    Connect();
    Run("Morvid.GMLoad() Morvid.GMReconnect(false, 'host')");
    EXPECT_EQ(Eval("Morvid.GetGMConnected()"), "true");
    console.HangUp();
    ASSERT_TRUE(AwaitNetwork(*this, [] { return !TcpClient::Connected(); }));
    FWDebugUtil::Log("to nobody");
    RunSeconds(6);
    Run("Morvid.GMReconnect(false, address)");
    TcpClient::DisconnectServer();
    RunSeconds(6);
    EXPECT_FALSE(console.IsCalled(50));

    Run("Morvid.GMReconnect(false, address)");
    console.Accept(*this);
    console.Write(FakeConsole::Frame("no data", ""));
    ASSERT_TRUE(AwaitNetwork(*this, [] { return !TcpClient::Connected(); }));

    Connect();
    Sent();
    Run("Morvid.GMReconnect(true)");
    EXPECT_FALSE(TcpClient::instance);
    EXPECT_FALSE(console.Read());
}

TEST_F(ConsoleThreads, AStalledConsoleLosesWholeFramesAndHoldsNothingUp) {
    Connect();
    Sent();
    std::string data(1'000'000, '\0');
    int accepted = 0;
    while (accepted < 100) {
        data.assign(data.size(), static_cast<char>(accepted));
        if (!TcpClient::instance->SendText("frame", data))
            break;
        ++accepted;
    }
    EXPECT_THAT(accepted, testing::AllOf(testing::Ge(16), testing::Lt(100)));

    for (int i = 0; i < accepted; ++i)
        ASSERT_TRUE(console.Read() == (TcpMessage{"frame", std::string(data.size(), static_cast<char>(i))})) << i;
    ASSERT_TRUE(AwaitNetwork(*this, [&] { return TcpClient::instance->SendText("again", data); }));
    EXPECT_THAT(SentTexts(), ElementsAre("again"));
}

// Each thread numbers its lines and sends each number through the framework log and then straight to the console. Lines
// go to nobody between clients; once a client takes a channel, every line of it arrives whole, once and in order.
TEST_F(ConsoleThreads, AnyThreadMayLogWhileClientsComeAndGo) {
    const auto keepLogging = [](std::stop_token stop, char thread) {
        for (int i = 0; !stop.stop_requested(); ++i) {
            FWDebugUtil::Log("{0} framework {1}", thread, i);
            TcpClient::fprintf(LOG_TYPE::Note, "{0} direct {1}", thread, i);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    };
    const std::jthread one(keepLogging, 'a'), other(keepLogging, 'b');
    const std::regex numbered("([ab]) (framework|direct) ([0-9]+)");
    for (int round = 0; round < 20; ++round) {
        Connect();
        // By thread and channel the number of the last line; by thread the place of its last line in its own order.
        std::map<std::string, int> lastOfChannel;
        std::map<std::string, int> lastPlace;
        for (int lines = 0; lines < 100;) {
            const std::optional<TcpMessage> message = console.Read();
            ASSERT_TRUE(message);
            const std::optional<TextRecord> record = TextRecord::Parse(message->text);
            ASSERT_TRUE(record && record->Find("event")) << message->text;
            std::smatch parts;
            const std::string text = record->Find("text").value_or("");
            if (!std::regex_match(text, parts, numbered))
                continue;
            const int number = std::stoi(parts[3]);
            const auto [channel, isNew] = lastOfChannel.try_emplace(parts[1].str() + parts[2].str(), number);
            ASSERT_TRUE(isNew || number == channel->second + 1) << text << " after " << channel->second;
            channel->second = number;
            const int place = 2 * number + (parts[2] == "direct");
            const auto [order, isFirst] = lastPlace.try_emplace(parts[1], place);
            ASSERT_TRUE(isFirst || place > order->second) << text;
            order->second = place;
            ++lines;
        }
    }
}

TEST_F(ConsoleThreads, AMemoryWarningFreesAssetsAndScriptGarbage) {
    const Handle<GameObject> unused = GameObject::CreateTemplate("unused");
    Run("collectgarbage('stop') weak = setmetatable({{}}, {__mode = 'v'})");
    LowMemoryManager::Load(*GameObject::Create("second"));
    Application::Current().mainComponent->gameObject().SendMessage("ReceivedMemoryWarning");
    EXPECT_EQ(Eval("weak[1]"), "nil");
    RunFrames();
    EXPECT_FALSE(unused);
    EXPECT_EQ(log.Count("Low Memory Manager RECEIVED LOW MEMORY WARNING!"), 1);
    EXPECT_EQ(LowMemoryManager::instance->Name(), Application::Current().mainComponent->Name());
}

TEST_F(ConsoleThreads, StatisticsGoOutOnceASecond) {
    Connect();
    Sent();
    for (int frame = 0; frame < 100; ++frame) {
        LowMemoryManager::instance->OnUnsafeUpdate();
        RunFrames();
    }
    const std::vector<TcpMessage> records = Sent();
    ASSERT_EQ(records.size(), 2u);
    const auto word = [&](int record, int index) {
        return ReadLittleEndian<std::int32_t>(records[record].data, 4 * index);
    };
    EXPECT_EQ(records[0].text, R"({"event":"StatInfo"})");
    EXPECT_EQ(word(0, 0), 1);
    EXPECT_NEAR(word(1, 0), 60, 1);
    EXPECT_GT(word(1, 2), 10'000);
    EXPECT_GT(word(1, 3), word(1, 2));
    EXPECT_EQ(records[1].data.substr(28), std::string(20, '\0'));
}

TEST_F(ConsoleThreads, CommandsAreDroppedUnlessTheBuildAsksForThem) {
    Connect();
    Sent();
    const std::string precious = data.Write("precious", "");
    // Too large for the system's buffers, so the game has read the command by the time this is written.
    console.Write(FakeConsole::Frame(R"({"event":"data_file","kind":"del","name":"precious"})", "-"));
    for (int i = 0; i < 8; ++i)
        console.Write(FakeConsole::Frame("{}", std::string(k_pkg_data_max, '-')));
    RunFrames();
    GMTcpEvents::Execute({{{"event", "data_file"}, {"kind", "del"}, {"name", "precious"}}});
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(FileExists(precious));
}

class CommandThreads : public ConsoleThreads {
protected:
    CommandThreads() {
        options.settings["console_commands"] = "true";
        StartBareScripts(*this);
        RunFrames(5);
        Connect();
        Sent();
    }

    // Sends a command in two pieces, and gives each frame that it is answered with as "TEXT" or "TEXT DATA".
    std::vector<std::string> Ask(std::string_view json, std::string_view bytes = "-") {
        const std::string frames = FakeConsole::Frame(json, bytes) + FakeConsole::Frame(R"({"event":"end"})", "-");
        console.Write(frames.substr(0, 5));
        RunFrames();
        console.Write(frames.substr(5));
        std::vector<std::string> replies;
        while (AwaitNetwork(*this, [&] { return console.HasInput(); })) {
            const TcpMessage reply = console.Read().value();
            if (reply.text == Line("Error", "Event not found : end"))
                return replies;
            replies.push_back(ReplaceAll(reply.text, data.Path(), "ROOT") +
                              (reply.data.empty() ? "" : " " + reply.data));
        }
        throw std::runtime_error("the game did not answer");
    }

    std::vector<std::string> File(std::string kind, std::string name, TextRecord more = {},
                                  std::string_view bytes = "-") {
        more.Set("event", "data_file");
        more.Set("kind", std::move(kind));
        more.Set("name", std::move(name));
        return Ask(more.ToJson(), bytes);
    }

    static std::string Reply(std::string_view kind, std::string_view name, std::string_view more = "") {
        return Format(R"({{"event":"data_file","kind":"{0}","name":"{1}","root":"ROOT"{2}}})", kind, name, more);
    }

    static auto Fails(const std::string& reason) {
        return ElementsAre(testing::AllOf(HasSubstr(R"("type":"Error","text":"[Event error])"), HasSubstr(reason)));
    }
};

TEST_F(CommandThreads, PropertiesAreAnsweredOnceEachAndBadOnesAsNull) {
    EXPECT_THAT(
        Ask(R"({"event":"get_static_property","event_reply":"r",)"
            R"("data":"GameGlobal.FPS,pointless,CorvaneEngine.Screen.width,GameGlobal.FPS,qz_gameware.szKey"})"),
        ElementsAre(HasSubstr("Failed get property : pointless"), HasSubstr("Failed get property : qz_gameware"),
                    R"json({"GameGlobal.FPS":"60","pointless":"(null)","CorvaneEngine.Screen.width":"720",)json"
                    R"json("qz_gameware.szKey":"(null)","event":"r"})json"));
    EXPECT_THAT(Ask(R"({"event":"get_static_property","data":"GameGlobal.FPS"})"), Fails("event_reply"));
    // Any class with static state answers, and a null value is no failure.
    EXPECT_THAT(
        Ask(R"({"event":"get_static_property","event_reply":"r","data":"qz_gameware.DeviceIdForAdmob,)"
            R"(qz_rand.g_seed,GameApp.mInstance,Anagram.main,GameDefine.goldinit,Tarvo.AssetBundleUri.dataPath,)"
            R"(AssetBundleUri.appVersion,CorvaneEngine.Time.frameCount,GameGlobal.IsAppExit,AssetBundleWorker.mInstance"})"),
        ElementsAre(testing::MatchesRegex(
            R"json(\{"qz_gameware.DeviceIdForAdmob":"","qz_rand.g_seed":"[0-9]+",)json"
            R"json("GameApp.mInstance":"GameApp \(GameApp\)","Anagram.main":"\(null\)",)json"
            R"json("GameDefine.goldinit":"[0-9]+","Tarvo.AssetBundleUri.dataPath":".+",)json"
            R"json("AssetBundleUri.appVersion":".+","CorvaneEngine.Time.frameCount":"[0-9]+",)json"
            R"json("GameGlobal.IsAppExit":"False","AssetBundleWorker.mInstance":"AssetBundleWorker \(Tarvo.AssetBundleWorker\)",)json"
            R"json("event":"r"\})json")));
    EXPECT_THAT(Ask("{not json"), Fails("parse error"));
    for (const char* quiet : {R"({"event":"perf_update"})", R"({"kind":"del"})", "[]"})
        EXPECT_THAT(Ask(quiet), IsEmpty());
}

TEST_F(CommandThreads, ReloadingTheTablesEndsInTheScripts) {
    AddModule("lua_mb", "function reload() _G.reloaded = true end");
    EXPECT_THAT(Ask(R"({"event":"reload_mb"})"), testing::Contains(Line("None", "[MB load] 0ms")));
    EXPECT_EQ(Eval("reloaded"), "true");
}

TEST_F(CommandThreads, FilesArePutListedFetchedAndDeleted) {
    const std::string name = R"(top/say \"hi\")";
    EXPECT_THAT(File("put", R"(top/say "hi")", {{"time", "133485840001234567"}}, "bytes"),
                ElementsAre(Reply("put", name)));
    struct stat status {};
    ::stat((data / R"(top/say "hi")").c_str(), &status);
    EXPECT_EQ(status.st_mtim.tv_sec, 1704110400);
    EXPECT_EQ(status.st_mtim.tv_nsec, 123'456'700);
    File("put", "top/a/b", {{"isdir", "true"}});

    const std::vector<std::string> listed = File("list", "top");
    ASSERT_EQ(listed.size(), 1u);
    const std::string listing = TextRecord::Parse(listed[0])->Find("data").value();
    EXPECT_EQ(TextRecord::Parse(listing)->Fields().size(), 2u);
    EXPECT_THAT(listing, HasSubstr(R"("a":{"b":{}})"));
    EXPECT_THAT(listing, MatchesRegex(R"(.*hi\\"":\["2024-01-0. ..:..:00",5\].*)"));

    EXPECT_THAT(File("get", "top"), UnorderedElementsAre(Reply("get", "top", R"(,"isdir":"true")"),
                                                         Reply("get", "top/a", R"(,"isdir":"true")"),
                                                         Reply("get", "top/a/b", R"(,"isdir":"true")"),
                                                         Reply("get", name, R"(,"isdir":"false")") + " bytes"));
    data.Write("top/huge", std::string(k_pkg_data_max + 1, 'x'));
    EXPECT_THAT(File("get", "top/huge"), Fails("TCPStream data_max : 2097153"));

    EXPECT_THAT(File("del", "top"), ElementsAre(Reply("del", "top")));
    EXPECT_THAT(File("get", "top"), IsEmpty());
    EXPECT_THAT(File("list", "top"), ElementsAre(Line("Error", "bad directory name : ROOT/top"), Reply("list", "top")));
    EXPECT_THAT(File("put", "timeless"), Fails("time"));
    EXPECT_THAT(Ask(R"({"event":"data_file","kind":"del"})"), Fails("name"));
    EXPECT_TRUE(DirectoryExists(data.Path()));
}

TEST_F(CommandThreads, NoNameLeadsOutOfTheDataFolder) {
    const TempDir outside;
    const std::string secret = outside.Write("secret", "kept");
    CreateDirectories(data / "links");
    std::filesystem::create_symlink(outside.Path(), data / "links/folder");
    std::filesystem::create_symlink(secret, data / "links/file");
    // Where a link leads is not checked, since it could be changed before it is followed.
    const std::string kept = data.Write("kept/file", "kept");
    std::filesystem::create_symlink(data / "kept", data / "links/inside");

    for (const std::string& name : {secret, "links/../../../../../.." + secret, "links/folder/secret"s, "links/file"s,
                                    "links\0x"s, "links/inside"s, "links/inside/file"s}) {
        for (const char* kind : {"list", "get", "put", "del"})
            EXPECT_THAT(File(kind, name, {{"time", "0"}}), Fails("leads out")) << kind << " " << name;
    }
    EXPECT_THAT(File("put", ".", {{"time", "0"}}), Fails("needs a name"));
    EXPECT_THAT(File("list", "links"), ElementsAre(Reply("list", "links", R"(,"data":"{}")")));
    EXPECT_THAT(File("get", "links"), ElementsAre(Reply("get", "links", R"(,"isdir":"true")")));
    File("del", "links");
    EXPECT_EQ(ReadFile(secret), "kept");
    EXPECT_EQ(ReadFile(kept), "kept");
}

// A deletion opens each folder without following a link in its place, so a folder swapped for a link after the name
// was checked loses only the link.
TEST_F(CommandThreads, AFolderSwappedForALinkDuringADeletionIsNotDeletedThrough) {
    const TempDir outside;
    const std::string secret = outside.Write("inner/secret", "kept");
    data.Write("top/inner/file", "gone");
    bool swapped = false;
    const BeforeEachRemoval swap([&](const std::string& path) {
        if (!path.ends_with("top/inner") || std::exchange(swapped, true))
            return;
        std::filesystem::remove_all(data / "top/inner");
        std::filesystem::create_symlink(outside / "inner", data / "top/inner");
    });
    EXPECT_THAT(File("del", "top"), ElementsAre(Reply("del", "top")));
    EXPECT_TRUE(swapped);
    EXPECT_EQ(ReadFile(secret), "kept");
    EXPECT_FALSE(std::filesystem::exists(data / "top"));
}

// Whatever the console has sent, a frame serves only so many of its commands, and in the order they came.
TEST_F(CommandThreads, AFrameTakesOnlyItsShareOfWhatTheConsoleSent) {
    constexpr int kShare = TcpClient::kMessagesPerFrame;
    constexpr int kCommands = 2 * kShare + 3;
    std::string commands;
    for (int i = 0; i < kCommands; ++i)
        commands += FakeConsole::Frame(
            Format(R"({{"event":"get_static_property","event_reply":"{0}","data":"GameGlobal.FPS"}})", i), "-");
    console.Write(commands);
    // Too large for the system's buffers, so the game has read the commands by the time this is written.
    for (int i = 0; i < 8; ++i)
        console.Write(FakeConsole::Frame("{}", std::string(k_pkg_data_max, '-')));
    std::vector<std::size_t> answered;
    std::vector<std::string> replies;
    // The console rests after each turn for a multiple of what the turn cost, by the machine's clock, so how many
    // frames that takes depends on the machine: a slow one (a sanitizer's build) needs more.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::ssize(replies) < kCommands && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        const std::vector<std::string> texts = SentTexts();
        answered.push_back(texts.size());
        replies.insert(replies.end(), texts.begin(), texts.end());
    }
    EXPECT_THAT(answered, testing::Each(testing::Le(kShare)));
    ASSERT_EQ(replies.size(), kCommands);
    for (int i = 0; i < kCommands; ++i)
        EXPECT_EQ(replies[i], Format(R"({{"GameGlobal.FPS":"60","event":"{0}"}})", i));
}

// A frame's turn ends once its commands have cost a while, and the console then waits several times as long. Each
// fetch of a large file is followed by a question that tells in which frame it was served.
TEST_F(CommandThreads, CostlyCommandsLeaveTheGameMostOfItsTime) {
    data.Write("big", std::string(k_pkg_data_max, 'x'));
    constexpr int kFetches = TcpClient::kMessagesPerFrame / 2;
    std::string commands;
    for (int i = 0; i < kFetches; ++i)
        commands +=
            FakeConsole::Frame(R"({"event":"data_file","kind":"get","name":"big"})", "-") +
            FakeConsole::Frame(
                R"({"event":"get_static_property","event_reply":"served","data":"CorvaneEngine.Time.frameCount"})",
                "-");
    console.Write(commands);
    for (int i = 0; i < 8; ++i)
        console.Write(FakeConsole::Frame("{}", std::string(k_pkg_data_max, '-')));

    std::vector<int> servedIn;
    std::atomic<bool> done = false;
    const std::jthread reader([&] {
        for (int files = 0; std::ssize(servedIn) < kFetches;) {
            const TcpMessage reply = console.Read().value();
            if (const std::optional<TextRecord> record = TextRecord::Parse(reply.text);
                record && record->Find("event") == "served")
                servedIn.push_back(std::stoi(record->Find("CorvaneEngine.Time.frameCount").value()));
            else if (reply.data.size() == k_pkg_data_max && files++ != std::ssize(servedIn))
                ADD_FAILURE() << "a file came after the question that follows it";
        }
        done = true;
    });
    // By frame, when it began and how long it took.
    using Clock = std::chrono::steady_clock;
    std::map<std::int64_t, std::pair<Clock::time_point, Clock::duration>> frames;
    while (!done && frames.size() < 1'000'000) {
        const Clock::time_point start = Clock::now();
        RunFrames();
        frames[Time::FrameCount()] = {start, Clock::now() - start};
    }
    ASSERT_TRUE(done);

    const std::set<int> turns(servedIn.begin(), servedIn.end());
    ASSERT_GT(turns.size(), 1u) << "all in one frame";
    // Between the first turn and the last, the turns took an eighth of the time; a half would be too much.
    Clock::duration inTurns{};
    for (auto turn = turns.begin(); turn != std::prev(turns.end()); ++turn)
        inTurns += frames.at(*turn).second;
    const Clock::duration between = frames.at(*turns.rbegin()).first - frames.at(*turns.begin()).first;
    EXPECT_LT(std::chrono::duration<double>(inTurns) / between, 0.3);
}

// The limit counts only what the game has not taken yet: a console as far ahead as one frame of 2 MB sends on for good.
TEST_F(CommandThreads, WhatTheGameHasTakenNoLongerCountsTowardsTheLimit) {
    const std::string command =
        FakeConsole::Frame(R"({"event":"get_static_property","event_reply":"r","data":"GameGlobal.FPS"})",
                           std::string(k_pkg_data_max, '-'));
    for (int i = 0; i < 20; ++i) {
        console.Write(command);
        ASSERT_TRUE(AwaitNetwork(*this, [&] { return console.HasInput(); })) << i;
        ASSERT_EQ(console.Read().value().text, R"({"GameGlobal.FPS":"60","event":"r"})") << i;
    }
    EXPECT_TRUE(TcpClient::Connected());
}

TEST_F(ConsoleThreads, AConsoleThatSendsFarAheadOfTheFramesIsHungUpOn) {
    Connect();
    Sent();
    const std::string frame = FakeConsole::Frame("{}", std::string(k_pkg_data_max, '-'));
    int written = 0;
    try {
        for (; written < 40; ++written)
            console.Write(frame);
    } catch (const std::runtime_error&) {
    }
    EXPECT_LT(written, 40);
    EXPECT_FALSE(TcpClient::Connected());
    RunFrames();
    EXPECT_EQ(log.Count("The developer console at " + FakeConsole::Address() +
                        " sent more than 32 MB that the game has not taken yet, so the connection to it is closed"),
              1);
}

} // namespace
} // namespace peldram
