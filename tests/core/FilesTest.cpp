#include "core/Files.h"

#include "support/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace peldram {
namespace {

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    const TempDir dir;
    const std::string path = dir.Write("save", "old");
    for (int n = 1;; ++n) {
        const FailNthWrite failure(n);
        try {
            ReplaceFile(path, "new");
            EXPECT_GT(n, 1);
            break;
        } catch (const std::system_error&) {
            ASSERT_TRUE(failure.HasFailed());
            EXPECT_EQ(ReadFile(path), "old");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
        }
    }
    EXPECT_EQ(ReadFile(path), "new");
}

TEST(Files, APathIsNeverCutShortAtANul) {
    const TempDir dir;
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
         std::filesystem::create_directories(path + "/inner");
         ReplaceFile(path + "/inner/file", "");
     }},
};

TEST(Files, AStaleTemporaryFileOfAnyKindGivesWayAndIsNeverWrittenThrough) {
    const TempDir dir;
    const std::string target = dir.Write("elsewhere", "untouched");
    const std::string path = dir / "save";
    dir.Write("save.replacing", "left by a process that was killed");
    ReplaceFile(path, "first");
    for (const auto& [kind, intrude] : kIntruders) {
        SCOPED_TRACE(kind);
        intrude(path + ".replacing", target);
        ReplaceFile(path, kind);
        EXPECT_EQ(ReadFile(path), kind);
        EXPECT_EQ(ReadFile(target), "untouched");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".replacing")));
    }
}

TEST(Files, AppendsOnlyToARegularFileAndNeverWaitsToOpenOne) {
    const TempDir dir;
    const std::string target = dir.Write("elsewhere", "untouched");
    EXPECT_EQ(AppendToFile(dir / "log", "a"), 1);
    EXPECT_EQ(AppendToFile(dir / "log", "bc"), 3);
    EXPECT_EQ(ReadFile(dir / "log"), "abc");
    for (const auto& [kind, intrude] : kIntruders) {
        SCOPED_TRACE(kind);
        const std::string path = dir / kind;
        intrude(path, target);
        EXPECT_THROW(AppendToFile(path, "lost"), std::system_error);
        EXPECT_EQ(ReadFile(target), "untouched");
    }
}

TEST(Files, CreatesMissingAncestorsButNotThroughAFile) {
    const TempDir dir;
    CreateDirectories(dir / "x/y/z/");
    EXPECT_TRUE(DirectoryExists(dir / "x/y/z"));
    EXPECT_THROW(CreateDirectories(dir.Write("file", "") + "/y"), std::system_error);
}

} // namespace
} // namespace peldram
