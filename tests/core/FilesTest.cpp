/*
 * Checks file replacement, appending, folder creation and deletion against a real temporary
 * folder, mostly by what is left on disk afterwards. Replacement works through a temporary file
 * beside the target, so many tests count directory entries to catch leftovers. Two helpers reach
 * into the middle of an operation: FailNthWrite makes one chosen step fail, and BeforeEachRemoval
 * runs a callback just before something is removed, which lets a test swap a folder for a link at
 * the worst moment. Links, pipes, sockets and devices stand in for paths that are not regular
 * files.
 */
#include "core/Files.h"

#include "support/Paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <thread>

namespace peldram {
namespace {

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    const TempDir dir;
    const std::string path = dir.Write("save", "old");
    // Fails the first step, then the second and so on, until a replacement gets through with
    // nothing left to fail. Needing more than one round proves that at least one failure was
    // really injected.
    for (int n = 1;; ++n) {
        const FailNthWrite failure(n);
        try {
            ReplaceFile(path, "new");
            EXPECT_GT(n, 1);
            break;
        } catch (const std::system_error&) {
            // The exception must come from the injected failure and not from some other trouble.
            ASSERT_TRUE(failure.HasFailed());
            EXPECT_EQ(ReadFile(path), "old");
            // One entry means that the temporary file was removed along with the failed attempt.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
        }
    }
    EXPECT_EQ(ReadFile(path), "new");
}

TEST(Files, APathIsNeverCutShortAtANul) {
    const TempDir dir;
    // The explicit length of 5 keeps the NUL, which would otherwise end the literal at once. A
    // path cut there would name `a`, which exists, so each call below would hit the wrong file.
    const std::string path = dir.Write("a", "kept") + std::string("\0.txt", 5);
    EXPECT_FALSE(FileExists(path));
    EXPECT_THROW(ReadFile(path), std::system_error);
    EXPECT_THROW(ReplaceFile(path, "lost"), std::system_error);
    EXPECT_EQ(ReadFile(dir / "a"), "kept");
}

// Each makes something other than a file of its own at the path.
const std::pair<const char*, std::function<void(const std::string& path, const std::string& target)>> kIntruders[] = {
    {"link", [](const std::string& path, const std::string& target) { std::filesystem::create_symlink(target, path); }},
    {"fifo", [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
    {"folder",
     [](const std::string& path, const std::string&) {
         // The folder gets contents, so a removal that went through it would be noticed.
         std::filesystem::create_directories(path + "/inner");
         ReplaceFile(path + "/inner/file", "");
     }},
};

// Counts direct entries only: a folder is one whatever it holds, and a link is one whether or not
// its target exists.
std::size_t EntryCount(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Nothing that stands at a name a save could once have used as its own is touched, and the longest name that the
// system can make can be saved. A replacement that was killed leaves its temporary file, which the next one removes.
TEST(Files, ASaveRemovesOnlyWhatItMadeItself) {
    const TempDir dir;
    const std::string target = dir.Write("elsewhere", "untouched");
    const std::string path = dir / "save";
    for (const auto& [kind, intrude] : kIntruders) {
        SCOPED_TRACE(kind);
        intrude(dir / (std::string("save.replacing.") + kind), target);
    }
    dir.Write("save.replacing/a.txt", "a script's own");
    ReplaceFile(path, "first");
    ReplaceFile(path, "second");
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(ReadFile(dir / "save.replacing/a.txt"), "a script's own");
    EXPECT_EQ(ReadFile(dir / "save.replacing.folder/inner/file"), "");
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "save.replacing.fifo"));
    EXPECT_EQ(ReadFile(target), "untouched");
    // The six are `elsewhere`, `save`, the `save.replacing` folder and the three intruders, so
    // neither save left a file behind.
    EXPECT_EQ(EntryCount(dir.Path()), 6u);

    // 255 bytes is the usual limit for one name, so a temporary name made by adding a suffix to
    // this one could not be created.
    const std::string longest = dir / std::string(255, 'n');
    ReplaceFile(longest, "long");
    EXPECT_EQ(ReadFile(longest), "long");

    const pid_t child = fork();
    if (child == 0) {
        FileReplacement killed(path);
        killed.Write("never committed");
        // Leaves without running destructors, so the replacement cannot clean up after itself,
        // just as if the process had been killed. It also keeps the child from going on with the
        // parent's tests.
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    // Six entries from before, the long name and the file the child left behind.
    EXPECT_EQ(EntryCount(dir.Path()), 8u);
    FileReplacement running(path);
    ReplaceFile(path, "third");
    EXPECT_EQ(ReadFile(path), "third");
    EXPECT_EQ(EntryCount(dir.Path()), 8u) << "the running replacement's file stays, and the killed one's goes";
}

TEST(Files, ASaveThroughALinkReplacesWhatItLeadsToAndKeepsTheLink) {
    const TempDir dir;
    const std::string target = dir.Write("real/notes", "old");
    // A relative link is resolved from the folder that holds it, not from the working directory.
    // With `notes` leading to `hop` and `hop` to the file, the save has two links to follow.
    std::filesystem::create_symlink("real/notes", dir / "hop");
    std::filesystem::create_symlink(dir / "hop", dir / "notes");
    ReplaceFile(dir / "notes", "new");
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "notes") && std::filesystem::is_symlink(dir / "hop"));
    // The temporary file was not left in the target's folder either.
    EXPECT_EQ(EntryCount(dir / "real"), 1u);

    ReplaceByMove(dir / "notes", dir.Write("moved", "moved"));
    EXPECT_EQ(ReadFile(target), "moved");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "notes"));

    // A link whose target does not exist yet stays a link, and the save creates the file it names.
    std::filesystem::create_symlink("real/later", dir / "dangling");
    ReplaceFile(dir / "dangling", "made");
    EXPECT_EQ(ReadFile(dir / "real/later"), "made");

    // This link leads to itself, so following it can never end at a file; the save reports that as
    // an error.
    std::filesystem::create_symlink("loop", dir / "loop");
    EXPECT_THROW(ReplaceFile(dir / "loop", ""), std::system_error);
}

// What a write meets where the path is no regular file, directly or through a link.
enum class Met { Refused, NobodyReads, Written };

// Turns the outcome of a write into one value that a table can hold. An error of any other
// category fails the test here, although a Met is still returned. Categories are compared by
// address because each is a single object.
Met WriteTo(const std::string& path, OtherKinds others) {
    try {
        ReplaceFile(path, "picture", others);
        return Met::Written;
    } catch (const std::system_error& e) {
        EXPECT_EQ(&e.code().category(), &FileKindCategory()) << e.what();
        return e.code().value() == static_cast<int>(FileKindError::NobodyReads) ? Met::NobodyReads : Met::Refused;
    }
}

TEST(Files, APathThatIsNoRegularFileIsWrittenIntoOrRefusedButNeverReplaced) {
    const TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    std::filesystem::create_symlink("fifo", dir / "link");
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    (dir / "socket").copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const bool root = geteuid() == 0;
    // Making a device node takes privileges, so for other users the `null` cases are skipped and
    // the final count is 3 instead of 4.
    if (root) {
        ASSERT_EQ(mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }

    const std::tuple<const char*, OtherKinds, Met> cases[] = {
        {"fifo", OtherKinds::Refuse, Met::Refused},        {"link", OtherKinds::Refuse, Met::Refused},
        {"socket", OtherKinds::Refuse, Met::Refused},      {"null", OtherKinds::Refuse, Met::Refused},
        {"fifo", OtherKinds::WriteInto, Met::NobodyReads}, {"link", OtherKinds::WriteInto, Met::NobodyReads},
        {"socket", OtherKinds::WriteInto, Met::Refused},   {"null", OtherKinds::WriteInto, Met::Written},
    };
    for (const auto& [name, others, met] : cases) {
        SCOPED_TRACE(name);
        if (std::string_view(name) == "null" && !root)
            continue;
        EXPECT_EQ(WriteTo(dir / name, others), met);
    }

    std::string read;
    // Opening a pipe for reading waits for a writer, so the reader needs a thread of its own.
    std::thread reader([&] { read = ReadFile(dir / "fifo"); });
    Met met = Met::NobodyReads;
    // Until the reader has opened the pipe, each try ends in NobodyReads instead of waiting, so it
    // is repeated. Writing through the link also shows that the pipe behind it is reached.
    while ((met = WriteTo(dir / "link", OtherKinds::WriteInto)) == Met::NobodyReads)
        std::this_thread::yield();
    // If the write was refused, the reader may still be waiting. Opening and closing the writing
    // end gives it an end of file, without which the join would hang.
    if (met != Met::Written)
        close(open((dir / "fifo").c_str(), O_WRONLY));
    reader.join();
    EXPECT_EQ(read, "picture");

    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo") && std::filesystem::is_symlink(dir / "link"));
    EXPECT_TRUE(std::filesystem::is_socket(dir / "socket"));
    EXPECT_TRUE(!root || std::filesystem::is_character_file(dir / "null"));
    // The pipe, the link, the socket and perhaps the device: no temporary file was made beside
    // them.
    EXPECT_EQ(EntryCount(dir.Path()), root ? 4u : 3u);
    close(sock);
}

// A folder whose clearing must not reach anything in `outside`, whatever is swapped in during it.
struct ClearingStage {
    // Two links lead outside: one within the folder to be cleared, the other standing where a
    // folder is expected.
    ClearingStage() {
        outside.Write("kept", "kept");
        dir.Write("folder/file", "");
        dir.Write("folder/sub/deeper/file", "");
        dir.Write("folder/swapped/file", "");
        std::filesystem::create_symlink(outside.Path(), dir / "folder/link");
        std::filesystem::create_symlink(outside.Path(), dir / "linked");
    }

    bool OutsideIsWhole() const { return ReadFile(outside / "kept") == "kept"; }

    TempDir dir;
    TempDir outside;
};

TEST(Files, AClearingRemovesLinksItselfAndNeverDeletesThroughOne) {
    ClearingStage stage;
    {
        // The clearing lives in its own block, so it has ended before the outside folder and the
        // moved one are looked at.
        const FolderClearing folder(stage.dir / "folder/", LinkInPlace::Remove);
        ASSERT_TRUE(folder.IsOpen());
        std::map<std::string, FolderClearing::Kind> kinds;
        for (const auto& [name, kind] : folder.Entries())
            kinds[name] = kind;
        EXPECT_EQ(kinds, (std::map<std::string, FolderClearing::Kind>{{"file", FolderClearing::Kind::File},
                                                                      {"link", FolderClearing::Kind::Link},
                                                                      {"sub", FolderClearing::Kind::Folder},
                                                                      {"swapped", FolderClearing::Kind::Folder}}));
        // The folder is moved away and a link put in its place between the look and the removal.
        const BeforeEachRemoval swap([&](const std::string& path) {
            if (path == stage.dir / "folder/swapped") {
                std::filesystem::rename(path, stage.dir / "moved");
                std::filesystem::create_symlink(stage.outside.Path(), path);
            }
        });
        // `swapped` was listed as a folder but is a link by the time it is removed. Only the link
        // may go, which leaves the folder empty and the outside file in place.
        for (const auto& entry : folder.Entries())
            folder.Remove(entry.name);
        EXPECT_EQ(EntryCount(stage.dir / "folder"), 0u);
    }
    EXPECT_TRUE(stage.OutsideIsWhole());
    // Also proves that the swap took place, since nothing else creates `moved`.
    EXPECT_TRUE(FileExists(stage.dir / "moved/file"));

    const std::tuple<LinkInPlace, bool, bool> cases[] = {
        {LinkInPlace::Keep, false, true}, {LinkInPlace::Follow, true, true}, {LinkInPlace::Remove, false, false}};
    for (const auto& [link, opens, stays] : cases) {
        // A trailing slash normally makes the system follow a link, so the link has to be noticed
        // in spite of it. The Remove case comes last because it takes the link away from the
        // others.
        const FolderClearing linked(stage.dir / "linked/", link);
        EXPECT_EQ(linked.IsOpen(), opens);
        EXPECT_EQ(linked.LinkFound(), !opens);
        EXPECT_EQ(std::filesystem::is_symlink(stage.dir / "linked"), stays);
    }
    EXPECT_TRUE(stage.OutsideIsWhole());
    // A missing folder is simply not open; it raises no error.
    EXPECT_FALSE(FolderClearing(stage.dir / "missing", LinkInPlace::Remove).IsOpen());
}

TEST(Files, ADeletionBelowAFolderRemovesALinkOnItsWayRatherThanFollowIt) {
    ClearingStage stage;
    // The result tells whether a link on the way was removed instead of the target. Here there is
    // none, so it is false and the file is gone.
    EXPECT_FALSE(RemoveBelow(stage.dir.Path(), stage.dir / "folder/file"));
    EXPECT_FALSE(FileExists(stage.dir / "folder/file"));
    // A link at the very end of the path is the target itself, not something on the way, so the
    // result is false.
    EXPECT_FALSE(RemoveBelow(stage.dir.Path(), stage.dir / "folder/link"));
    // A folder as the target is left standing, without an exception.
    EXPECT_FALSE(RemoveBelow(stage.dir.Path(), stage.dir / "folder/sub"));
    EXPECT_TRUE(DirectoryExists(stage.dir / "folder/sub"));

    const BeforeEachRemoval swap([&](const std::string& path) {
        // Strikes once the way down to the file has been walked. `sub` then leads outside, where a
        // file of the same relative name waits to be deleted by mistake.
        if (path == stage.dir / "folder/sub/deeper/file") {
            std::filesystem::rename(stage.dir / "folder/sub", stage.dir / "moved");
            std::filesystem::create_symlink(stage.outside.Path(), stage.dir / "folder/sub");
            stage.outside.Write("deeper/file", "kept");
        }
    });
    EXPECT_TRUE(RemoveBelow(stage.dir / "", stage.dir / "folder/sub/deeper/file"));
    // symlink_status does not follow links, so this sees whether the link itself is gone, whatever
    // it led to.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(stage.dir / "folder/sub")));
    EXPECT_EQ(ReadFile(stage.outside / "deeper/file"), "kept");
    // The original file survives too: once the way has changed, nothing is deleted but the link.
    EXPECT_TRUE(FileExists(stage.dir / "moved/deeper/file"));
    EXPECT_TRUE(RemoveBelow(stage.dir.Path(), stage.dir / "linked/kept"));
    EXPECT_FALSE(std::filesystem::is_symlink(stage.dir / "linked"));
    EXPECT_TRUE(stage.OutsideIsWhole());
    // This path ends in an exception instead of a result, though `folder/..` leads back to the
    // base folder.
    EXPECT_THROW(RemoveBelow(stage.dir.Path(), stage.dir / "folder/../linked/kept"), std::system_error);
}

TEST(Files, AppendsOnlyToARegularFileAndNeverWaitsToOpenOne) {
    const TempDir dir;
    const std::string target = dir.Write("elsewhere", "untouched");
    // The result is the size after appending: 1, then 1 + 2 = 3.
    EXPECT_EQ(AppendToFile(dir / "log", "a"), 1);
    EXPECT_EQ(AppendToFile(dir / "log", "bc"), 3);
    EXPECT_EQ(ReadFile(dir / "log"), "abc");
    for (const auto& [kind, intrude] : kIntruders) {
        SCOPED_TRACE(kind);
        const std::string path = dir / kind;
        intrude(path, target);
        // Unlike a replacement, appending does not go through a link, even to a regular file. For
        // the pipe, which nobody reads, it must fail at once, where a plain open for writing would
        // wait.
        EXPECT_THROW(AppendToFile(path, "lost"), std::system_error);
        EXPECT_EQ(ReadFile(target), "untouched");
    }
}

TEST(Files, CreatesMissingAncestorsButNotThroughAFile) {
    const TempDir dir;
    CreateDirectories(dir / "x/y/z/");
    EXPECT_TRUE(DirectoryExists(dir / "x/y/z"));
    // The way leads through a regular file, which is neither replaced nor taken for a folder.
    EXPECT_THROW(CreateDirectories(dir.Write("file", "") + "/y"), std::system_error);
}

} // namespace
} // namespace peldram
