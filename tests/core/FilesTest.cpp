#include "core/Files.h"

#include "support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Files, CreatesMissingAncestorsButNotThroughAFile) {
    const TempDir dir;
    CreateDirectories(dir / "x/y/z/");
    EXPECT_TRUE(DirectoryExists(dir / "x/y/z"));
    EXPECT_THROW(CreateDirectories(dir.Write("file", "") + "/y"), std::system_error);
}

} // namespace
} // namespace peldram
