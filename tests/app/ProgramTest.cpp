/*
 * Starts the built program as a child process, mostly headless, and judges it by its exit status,
 * its output and the files it leaves behind. Status 0 is a normal end, also after SIGINT or
 * SIGTERM, 1 is a failure while starting or loading, and 2 is a refused option, data folder or
 * screenshot path. Runs within one test share the fixture's data folder unless they name another,
 * so a later run meets what an earlier one saved. Tests that signal a running game first wait for
 * a line of its output, which is why those runs pass --log. The last two tests call the option
 * parser and the input script directly, without a child process.
 */
#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/LogFile.h"
#include "core/Files.h"
#include "core/Format.h"
#include "platform/package/container/Container.h"
#include "support/FakeConsole.h"
#include "support/HostTest.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

namespace peldram {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Arguments = std::vector<std::string>;

class ProgramTest : public testing::Test {
protected:
    // An empty dataFolder stands for the fixture's own folder. The extra arguments come last, so a
    // test can repeat an option that is already set here, as the case with an empty --data does.
    Process Run(const Arguments& extra, const std::string& dataFolder = {}) const {
        Arguments all{BuildPath("peldram"), "--headless", "--data", dataFolder.empty() ? data.Path() : dataFolder};
        all.insert(all.end(), extra.begin(), extra.end());
        return Process(all);
    }

    // GoogleTest makes a new fixture for each test, so no test sees the files of another.
    TempDir data;
};

// Every file below the folder with its content, so that a run that wrote, removed or changed anything shows.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    // The iterator does not descend into links to folders, so such a link shows as one "(folder)"
    // entry and what it leads to is not listed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path()] = entry.is_directory() ? "(folder)" : ReadFile(entry.path());
    return files;
}

// Browse mode makes the application object and starts nothing: no load routine, no update runner, no Lua.
TEST_F(ProgramTest, IsSilentUnlessAskedOrSomethingFails) {
    data.Write("update/kept.vbz3", "a package from an earlier run");
    auto before = FilesBelow(data.Path());
    // What every start makes, whatever the mode: the working folder, the lock and the log.
    before[data / "res"] = "(folder)";
    before[data / "lock"] = "";
    // The log holds times and grows with each run, so it is taken out before the comparison. The
    // erase also proves that the run wrote one, even without --log.
    const auto withoutTheLog = [&] {
        auto now = FilesBelow(data.Path());
        EXPECT_EQ(now.erase(data / LogFile::kName), 1u);
        return now;
    };
    Process quiet = Run({"--mode", "browse", "--frames", "10"});
    EXPECT_EQ(quiet.Wait(), 0);
    EXPECT_EQ(quiet.Output(), "");

    Process told = Run({"--mode", "browse", "--frames", "10", "--log"});
    EXPECT_EQ(told.Wait(), 0);
    EXPECT_THAT(told.Output(), AllOf(HasSubstr("GameApp Awake"), Not(HasSubstr("GameAppLoad")),
                                     Not(HasSubstr("[GameAppVers]")), Not(HasSubstr("LuaState start"))));
    EXPECT_EQ(withoutTheLog(), before);

    // Comes after the comparison of the folders, since it changes the data folder itself. This run
    // has no --log, yet its error must reach the output.
    data.Write("preferences.json", "damaged");
    Process failing = Run({"--mode", "browse", "--frames", "10"});
    EXPECT_EQ(failing.Wait(), 1);
    EXPECT_THAT(failing.Output(), HasSubstr("error: The preferences"));
    // A launcher shows nobody the errors, so the file in the data folder keeps them, and every other line.
    EXPECT_THAT(ReadFile(data / "peldram.log"),
                MatchesRegex("(.*\n)?[-0-9]+ [:0-9]+ GameApp Awake\n(.*\n)*[-0-9]+ [:0-9]+ error: The preferences.*"));
}

TEST_F(ProgramTest, SignalsQuitInOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Process game = Run({"--mode", "browse", "--log"});
        // A signal that came before the program had set itself up could kill it by the default
        // action, and the status would not be 0. No --frames is given, so only the signal ends the
        // run.
        ASSERT_TRUE(game.AwaitOutput("GameApp Awake"));
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
    }
}

// Whoever listens at the console's address may send as fast as the system lets it: the game goes on to the end of each
// frame, holds little of what it is sent, and a signal still ends it at once.
TEST_F(ProgramTest, AFloodFromTheConsoleNeitherFillsTheMemoryNorHoldsOffTheEnd) {
    FakeConsole console;
    // The address sanitizer sets freed memory aside to catch late uses of it, which this bound is not about.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0").c_str(), 1);
    Process game = Run({"--mode", "browse", "--log", "--set", "console_address=" + FakeConsole::Address()});
    console.Accept();
    ASSERT_TRUE(game.AwaitOutput("GameApp Awake"));
    // Taken once the game is up, so that the bound below measures what the flood adds and not what
    // the program needs anyway.
    const long before = game.StatusKilobytes("VmRSS");

    // Small frames, since each message costs more than its bytes.
    std::string frames;
    // One batch holds at least 64,000 bytes, made of messages with about 1,000 bytes of text each.
    while (frames.size() < 64'000)
        frames += FakeConsole::Frame("{}", std::string(1000, '-'));
    constexpr std::size_t kFlood = 256 << 20;
    // Set when 256 MiB have been sent, or when a write fails. The main thread sleeps on it until
    // then.
    std::atomic<bool> enough = false;
    // Declared after the console and the batch that it uses, so its destructor asks it to stop and
    // joins it while both still exist.
    const std::jthread flood([&](std::stop_token stop) {
        try {
            for (std::size_t sent = 0; !stop.stop_requested(); sent += frames.size()) {
                // The exchange lets the wake-up happen once, while the loop goes on sending: the
                // SIGTERM below has to meet a flood that is still running.
                if (sent >= kFlood && !enough.exchange(true))
                    enough.notify_one();
                console.Write(frames);
            }
        } catch (const std::runtime_error&) {
        }
        // Also reached when the game closes the connection early. Without it the wait below would
        // never return.
        enough = true;
        enough.notify_one();
    });
    enough.wait(false);
    // Both figures are in kilobytes, so the bound is 64 MiB, a quarter of the flood. VmHWM is the
    // peak, which also catches memory that was given back in the meantime.
    EXPECT_LT(game.StatusKilobytes("VmHWM") - before, 64 << 10);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitFor(std::chrono::seconds(1)), 0);
}

TEST_F(ProgramTest, BadOptionsGiveOneLineAndStatusTwo) {
    // The pattern has to match the whole output, and [^\n]* cannot cross a line, so a second line
    // of output fails the test. The naming is part of the pattern, so a literal backslash in it
    // must be escaped.
    const auto expectRefusal = [](Process game, const std::string& naming) {
        EXPECT_EQ(game.Wait(), 2) << naming;
        EXPECT_THAT(game.Output(), MatchesRegex("peldram: [^\n]*" + naming + "[^\n]*\n"));
    };
    // The first argument of each case is the option that the message must name. The long --frames
    // value does not fit into 64 bits, and /dev/zero has no end, so reading it whole would never
    // finish.
    for (const Arguments& bad : {Arguments{"--wobble"},
                                 {"--mode", "fast"},
                                 {"--size", "10"},
                                 {"--size", "0x5"},
                                 {"--set", "novalue"},
                                 {"--frames", "many"},
                                 {"--frames", "99999999999999999999"},
                                 {"--seed", "-1"},
                                 {"--data", ""},
                                 {"--app", ""},
                                 {"--screenshot", ""},
                                 {"--input", ""},
                                 {"--input", data / "missing"},
                                 {"--input", "/dev/zero"},
                                 {"--app", data.Path()}})
        expectRefusal(Run(bad), bad[0]);
    expectRefusal(Run({"--input", data.Write("input", "# fine\n3 hop 1 2")}), "line 2");
    // Events must stand in the order of their frames. Once frame 1 has been named, frame 0 is
    // already past.
    expectRefusal(Run({"--input", data.Write("input", "1 wheel 1\n0 wheel 1")}), "line 2: frame 0 never comes");
    // The bytes would set the title of a terminal if they were echoed as they are. The message has
    // to spell them out as \x1B and \x07.
    expectRefusal(Run({"--input", data.Write("input", "1 \x1b]0;owned\x07 1 2")}),
                  R"(line 1: there is no event "\\x1B]0;owned\\x07")");
    // The limit on the length holds for a comment line too.
    expectRefusal(Run({"--input", data.Write("input", std::string(5000, '#'))}), "line 1: longer than 4096 bytes");
    // An editor's byte-order mark is honoured at the start and named anywhere else.
    expectRefusal(Run({"--input", data.Write("input", "\xEF\xBB\xBF"
                                                      "1 hop 1 2\n\xEF\xBB\xBF"
                                                      "2 hop")}),
                  R"(line 1: there is no event "hop")");
    expectRefusal(Run({"--input", data.Write("input", "1 wheel 1\n\xEF\xBB\xBF"
                                                      "2 wheel 1")}),
                  R"(line 2: expected a number, not "\\uFEFF2")");
    expectRefusal(Run({"--set", "wobble=1"}), "\"wobble\"");
    // A regular file stands where the parent folder would have to be, so the data folder cannot be
    // made.
    expectRefusal(Run({}, data.Write("file", "") + "/below"), "--data");
    // In turn: a path whose parent is a file, a path that is itself a folder, and a place where no
    // file can be created.
    for (const std::string& unwritable : {data / "file/below.png", data.Path(), std::string("/proc/shot.png")}) {
        expectRefusal(Run({"--screenshot", unwritable}), "--screenshot");
        EXPECT_FALSE(FileExists(data / "res")) << "nothing started";
    }
}

// It works in the folder where the creator's saves are read from, which must not change what the options name.
TEST_F(ProgramTest, NamesFilesFromTheFolderItIsStartedIn) {
    const TempDir start;
    start.Write("input", "1 key-down Escape");
    // The shell takes the start folder as $0 and the rest as "$@". With exec the game replaces the
    // shell, so the status waited for is the game's own.
    Process game({"sh", "-c", "cd \"$0\" && exec \"$@\"", start.Path(), BuildPath("peldram"), "--headless", "--data",
                  "data", "--mode", "browse", "--frames", "2", "--input", "input", "--screenshot", "shot.png"});
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_TRUE(FileExists(start / "shot.png"));
    EXPECT_TRUE(DirectoryExists(start / "data/res"));
}

TEST_F(ProgramTest, ASecondRunOnTheSameDataFolderIsRefused) {
    Process first = Run({"--mode", "browse", "--log"});
    // The first run must hold the lock before the second one starts, or the second could win it.
    ASSERT_TRUE(first.AwaitOutput("GameApp Awake"));
    Process second = Run({"--mode", "browse", "--frames", "1"});
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_THAT(second.Output(), MatchesRegex("peldram: the data folder [^\n]* is in use [^\n]*--data\n"));
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    // The lock goes with the process that held it, so the same folder can be used again at once.
    EXPECT_EQ(Run({"--mode", "browse", "--frames", "1"}).Wait(), 0);
}

// Whatever the mode, and whatever the folder that it leads to holds: the folders of other versions, or the journal of
// an install, whose files the update script deletes when it finishes.
TEST_F(ProgramTest, NoStartDeletesThroughALinkInThePlaceOfTheVersionFolder) {
    const TempDir elsewhere;
    elsewhere.Write("installing.json", R"({"version": "1.0.1.5", "files": []})");
    elsewhere.Write("1.0.0.9/older", "another version's file");
    elsewhere.Write("photos/one.jpg", "a photo");
    const auto before = FilesBelow(elsewhere.Path());
    for (const Arguments& mode : {Arguments{}, Arguments{"--mode", "updater"}}) {
        const std::string folder = data / (mode.empty() ? "default" : "updater");
        // The mode goes in front of the other arguments, and the default case adds none. Each mode
        // has its own data folder, so both begin with a first run.
        const auto start = [&](Arguments more) {
            more.insert(more.begin(), mode.begin(), mode.end());
            Process game = Run(more, folder);
            EXPECT_EQ(game.Wait(), 0) << game.Output();
            return game.Output();
        };
        // The second start of the updater is no first run, which has always removed such a link.
        start({"--frames", "1"});
        // The first start has left a real version folder here. It makes way for a link to the
        // folder whose files must survive.
        std::filesystem::remove_all(folder + "/vers");
        std::filesystem::create_symlink(elsewhere.Path(), folder + "/vers");
        // The line with the total time shows that loading ran to its end, so the files were left
        // alone by a complete start and not by one that broke off.
        EXPECT_THAT(start({"--frames", "300", "--log"}), AllOf(HasSubstr("/vers was a link in the place of a folder"),
                                                               HasSubstr("GameAppLoad: total time")));
        EXPECT_EQ(FilesBelow(elsewhere.Path()), before) << folder;
        EXPECT_FALSE(std::filesystem::is_symlink(folder + "/vers"));
    }
}

TEST_F(ProgramTest, WhatStandsInThePlaceOfTheLockIsNamedAndLeftAlone) {
    const TempDir elsewhere;
    const std::string lock = data / "lock";
    // Each case puts something else in the place of the lock and gives the words that the message
    // uses for it. They are functions because both need the same path, which the loop clears after
    // each case.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { std::filesystem::create_symlink(elsewhere.Write("file", "kept"), lock); }, "a link"},
        {[&] {
             elsewhere.Write("lock/kept", "kept");
             std::filesystem::rename(elsewhere / "lock", lock);
         },
         "a folder"},
    };
    for (const auto& [make, what] : cases) {
        make();
        Process game = Run({"--mode", "browse", "--frames", "1"});
        EXPECT_EQ(game.Wait(), 2);
        EXPECT_EQ(game.Output(), Format("peldram: {0} is {1}, and the game keeps its lock there; remove it, or name "
                                        "another folder with --data\n",
                                        lock, what));
        // Through the link this reads the file that it leads to, and in the folder the file
        // inside. Either way the content must have survived the refusal.
        EXPECT_EQ(ReadFile(std::filesystem::is_symlink(lock) ? lock : lock + "/kept"), "kept");
        // For a link this removes only the link, not the file behind it.
        std::filesystem::remove_all(lock);
    }
    EXPECT_EQ(Run({"--mode", "browse", "--frames", "1"}).Wait(), 0);
}

// A link is written through and a FIFO or a device written into, as any tool would; what can hold no picture, or a
// FIFO that nobody reads, is refused. None of them is replaced.
TEST_F(ProgramTest, AScreenshotGoesWhereItsPathLeads) {
    const TempDir out;
    const std::string picture = out.Write("picture.png", "old");
    std::filesystem::create_symlink(picture, out / "link.png");
    for (const char* fifo : {"fifo", "unread"})
        ASSERT_EQ(mkfifo((out / fifo).c_str(), 0666), 0);
    // Binding a Unix socket to a path creates the socket file that one of the refusals below
    // needs.
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    // The initializer sets the rest of the address to zero. As the copy leaves out the last byte
    // of sun_path, the path always ends in a zero.
    sockaddr_un address{.sun_family = AF_UNIX};
    (out / "socket").copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const auto shoot = [this](const std::string& path) {
        return Run({"--mode", "browse", "--frames", "1", "--screenshot", path});
    };
    const auto isPng = [](const std::string& bytes) { return bytes.starts_with("\x89PNG"); };

    EXPECT_EQ(shoot(out / "link.png").Wait(), 0);
    EXPECT_TRUE(isPng(ReadFile(picture)));
    EXPECT_TRUE(std::filesystem::is_symlink(out / "link.png"));

    std::atomic<bool> read = false;
    std::string fromFifo;
    // Opening a FIFO for reading blocks until someone opens it for writing, so this has to happen
    // beside the run of the game.
    std::thread reader([&] {
        fromFifo = ReadFile(out / "fifo");
        read = true;
    });
    EXPECT_EQ(shoot(out / "fifo").Wait(), 0);
    // If the game never opened the FIFO, the reader still waits in its open. Opening and closing
    // the writing end gives it an empty file, so the test fails below and does not hang in the
    // join.
    if (!read)
        close(open((out / "fifo").c_str(), O_WRONLY));
    reader.join();
    EXPECT_TRUE(isPng(fromFifo));

    for (const auto& [name, why] : {std::pair("unread", "nobody reads from it"), {"socket", "not a regular file"}}) {
        Process game = shoot(out / name);
        EXPECT_EQ(game.Wait(), 2);
        EXPECT_EQ(game.Output(), Format("peldram: --screenshot {0} cannot be written ({1})\n", out / name, why));
    }
    // The refusals must leave both in place, as what they were.
    EXPECT_TRUE(std::filesystem::is_fifo(out / "unread") && std::filesystem::is_socket(out / "socket"));
    close(sock);

    // A device node of our own, since the test must not write to the machine's /dev.
    if (geteuid() == 0) {
        // Only root may make device nodes, hence the condition. On Linux, major 1 and minor 3 are
        // the null device.
        ASSERT_EQ(mknod((out / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        EXPECT_EQ(shoot(out / "null").Wait(), 0);
        EXPECT_TRUE(std::filesystem::is_character_file(out / "null"));
    }
}

// What blocks even root from writing the lock is named: an attribute that chattr sets.
TEST_F(ProgramTest, AnImmutableLockIsNamed) {
    const std::string lock = data.Write("lock", "");
    // The call replaces the whole set of flags, so 0 takes the immutable flag away again. If the
    // open fails, the ioctl fails on the bad descriptor as well, and the result is false.
    const auto setFlags = [&lock](int flags) {
        const int file = open(lock.c_str(), O_RDONLY);
        const bool set = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        close(file);
        return set;
    };
    if (!setFlags(FS_IMMUTABLE_FL))
        GTEST_SKIP() << "this file system, or this user, cannot make a file immutable";
    Process game = Run({"--mode", "browse", "--frames", "1"});
    EXPECT_EQ(game.Wait(), 2);
    EXPECT_EQ(game.Output(), Format("peldram: {0} is immutable, and the game keeps its lock there; clear that with "
                                    "chattr, or name another folder with --data\n",
                                    lock));
    // An immutable file cannot be deleted, so the flag must go before the temporary folder is
    // cleaned up. The checks above are EXPECT, which carry on after a failure, so this line is
    // still reached.
    ASSERT_TRUE(setFlags(0));
    EXPECT_EQ(Run({"--mode", "browse", "--frames", "1"}).Wait(), 0);
}

TEST_F(ProgramTest, AFirstStartClearsTheTutorialAndARestartGoesOnFromThere) {
    for (const char* mode : {"develop", "updater"}) {
        // Both calls use the same folder. The second finds what the first saved, and so the same
        // input is played into level 2 where the first run had level 1.
        const auto play = [&] {
            Process game =
                Run({"--mode", mode, "--input", SourcePath("scripts/first-level.input"), "--frames", "720", "--log"},
                    data / mode);
            EXPECT_EQ(game.Wait(), 0) << game.Output();
            return game.Output();
        };
        EXPECT_THAT(play(), AllOf(HasSubstr("Playing level 1 of ROOKIE"), HasSubstr("Cleared is open"))) << mode;
        EXPECT_THAT(play(), HasSubstr("Playing level 2 of ROOKIE")) << mode;
    }
}

// The moves of scripts/first-level.input, at half the size.
TEST_F(ProgramTest, TheFirstLevelIsClearedWithTheMouseInARealWindow) {
    const VirtualDisplay display(true);
    // Without WAYLAND_DISPLAY the window opens on the X display of the test, where xdotool can
    // reach it. The same settings apply to the game and to xdotool.
    const Arguments env{"env",
                        "-u",
                        "WAYLAND_DISPLAY",
                        "DISPLAY=" + display.Name(),
                        "SDL_AUDIODRIVER=dummy",
                        "XDG_RUNTIME_DIR=" + data.Path(),
                        "LSAN_OPTIONS=detect_leaks=0"};
    // The command sees the program as $0 and the data folder as $1. The exec matters for SIGTERM,
    // which would otherwise reach the shell and not the game.
    const auto start = [&](const std::string& command) {
        Arguments all = env;
        all.insert(all.end(), {"sh", "-c", "exec " + command, BuildPath("peldram"), data.Path()});
        return Process(all);
    };
    // The game runs in real time, so on a busy machine the hand has to be slower.
    for (double pause = 0.1; pause < 1 && !FileExists(data / "save.dat"); pause *= 3) {
        // For example, drag(232, 302, 76, 302) presses at 232,302, moves down to 232,309, then
        // across to 76,309, and lets go there. The %1 is xdotool's name for the window that its
        // search found.
        const auto drag = [&](int x, int y, int toX, int toY) {
            const auto to = [&](int px, int py) { return Format("mousemove -w %1 {0} {1} sleep {2} ", px, py, pause); };
            // The piece follows from the move that starts the drag, which is therefore a small one.
            return Format("sleep {0} {1}mousedown 1 sleep {2} {3}{4}mouseup 1 ", 10 * pause, to(x, y), pause,
                          to(x, y + 7), to(toX, toY + 7));
        };
        Process game = start(R"("$0" --data "$1" --size 360x640 --log)");
        ASSERT_TRUE(game.AwaitOutput("Home is open")) << game.Output();
        Process hand = start("xdotool search --sync --onlyvisible --name '^Peldram$' " + drag(180, 455, 180, 455) +
                             drag(232, 302, 76, 302) + drag(219, 328, 167, 380) + Format("sleep {0}", 3 * pause));
        EXPECT_EQ(hand.Wait(), 0) << hand.Output();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), Not(HasSubstr("error: ")));
    }
    // Fails when none of the tries cleared the level.
    EXPECT_TRUE(FileExists(data / "save.dat"));
}

// A copy of the application archive with one byte of an entry flipped; a nested entry is named by its path.
std::string ArchiveWithFlippedByte(const TempDir& folder, const std::vector<std::string>& path) {
    std::string archive = ReadFile(BuildPath("base.apk"));
    Container container = Container::FromBytes(archive);
    // Stops before the last name, so that the container is the one that directly holds the entry
    // to be damaged.
    for (std::size_t depth = 0; depth + 1 < path.size(); ++depth)
        container = container.OpenNested(container.Entry(path[depth]));
    // Start and offset add up to a position in the outermost archive, which is the only one
    // written out. The XOR turns over a single bit, so the byte is sure to differ.
    archive[container.Start() + container.Entry(path.back()).offset + 1] ^= 0x10;
    folder.Write("app/base.apk", archive);
    return folder / "app";
}

TEST_F(ProgramTest, WhatTheStartNeedsAndCannotReadEndsItWithOneLine) {
    for (const std::vector<std::string>& entry : {std::vector<std::string>{"resources", "assets/data/vbz3_idx.txt"},
                                                  {"assets/scripts.vbz3", "lua/src/game/save"}}) {
        SCOPED_TRACE(entry.back());
        const TempDir app;
        // Both entries lie in an archive within the archive, and the message names the inner one.
        // The program ends with status 1 here, since the option itself is well formed.
        Process game = Run({"--app", ArchiveWithFlippedByte(app, entry), "--frames", "600"});
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Output(), MatchesRegex("peldram: cannot open the application archive [^\n]*"
                                                "the entry \"" +
                                                entry.back() + "\" is damaged[^\n]*\n"));
    }
}

TEST_F(ProgramTest, ABrokenLevelFileOfTheDeveloperLeavesOutItsLevelsAndSaysWhy) {
    const std::string packaged = ReadFile(SourcePath("content/packages/words/word-package/rookie_package.json"));
    // Half of the packaged file is JSON that breaks off in the middle. The game has to warn and
    // still open Home.
    data.Write("res/word-package/rookie_package.json", packaged.substr(0, packaged.size() / 2));
    Process game = Run({"--frames", "300", "--log"});
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(),
                AllOf(HasSubstr("warning: [LUA]The levels of ROOKIE are left out: the level file is broken"),
                      HasSubstr("Home is open")));
}

TEST_F(ProgramTest, WhatOthersLeaveWhereItWritesNeitherStopsNorRedirectsIt) {
    const std::string elsewhere = data.Write("elsewhere", "untouched");
    // The link and the two FIFOs stand at names that the game writes to. A plain open would write
    // through the link into the other file, or wait at a FIFO without a reader.
    std::filesystem::create_symlink(elsewhere, data / "write-test.replacing");
    ASSERT_EQ(mkfifo((data / "save.dat.replacing").c_str(), 0666), 0);
    CreateDirectories(data / "device");
    ASSERT_EQ(mkfifo((data / "device/analytics.jsonl").c_str(), 0666), 0);
    Process game = Run({"--input", SourcePath("scripts/first-level.input"), "--log"});
    ASSERT_TRUE(game.AwaitOutput("Cleared is open")) << game.Output();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    // The events are given up with a warning, while the save file is still written in spite of the
    // FIFO beside it.
    EXPECT_THAT(game.Output(), HasSubstr("warning: Analytics events were not recorded: cannot write"));
    EXPECT_TRUE(FileExists(data / "save.dat"));
    EXPECT_EQ(ReadFile(elsewhere), "untouched");
}

// Read in the test's own process, as the program reads its arguments.
TEST(CommandLine, TakesEachOptionUpToItsLimitAndNoFurther) {
    // The longest side is 8192, and a side of 1 is allowed. A setting may have an empty value but
    // not an empty name.
    const struct {
        std::vector<const char*> arguments;
        bool taken;
    } cases[] = {
        {{"--size", "8192x1"}, true},
        {{"--size", "1x8193"}, false},
        {{"--set", "a="}, true},
        {{"--set", "=1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arguments[0]) + " " + c.arguments[1]);
        std::vector<const char*> argv{"peldram"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        if (c.taken)
            EXPECT_NO_THROW(CommandLine::Parse(static_cast<int>(argv.size()), argv.data()));
        else
            EXPECT_THROW(CommandLine::Parse(static_cast<int>(argv.size()), argv.data()), UsageError);
    }
}

using InputScriptTest = HostTest;

TEST_F(InputScriptTest, EventsArriveInTheirFrameInScreenCoordinates) {
    const InputScript script("2 down 10 30 4\n2 key-down Escape\n3 text a  b\n");
    const auto run = [&](int frame) {
        // The events are posted before the frame runs, so that this very frame sees them.
        script.Post(frame);
        RunFrames();
    };
    run(1);
    EXPECT_TRUE(Input::Touches().empty());
    run(2);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 4);
    // The height is turned over: 30 in the script becomes 1250, which is 1280 - 30.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 1250));
    run(3);
    // Pressed in frame 2 and still held in frame 3, since the script has no event that lets it go.
    // The text keeps both of its spaces.
    EXPECT_TRUE(Input::IsKeyHeld(Key::Escape));
    EXPECT_EQ(Input::TypedText(), "a  b");
}

} // namespace
} // namespace peldram
