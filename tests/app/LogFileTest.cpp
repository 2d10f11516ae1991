/*
 * Runs LogFile against real files in a temporary folder and judges it by what can be read back
 * from the log and from the ".1" file beside it. The tests cover when lines move to that second
 * file, what stays when they cannot, and what happens when the log cannot be opened or the disk
 * fills up. A further LogFile on the same path plays the part of a new run of the program.
 */
#include "app/LogFile.h"

#include "core/Files.h"
#include "support/Paths.h"
#include "support/Tampering.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

namespace peldram {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(LogFile, KeepsTheNewestLinesInTwoFilesOfAtMostTheLimit) {
    const TempDir folder;
    const std::string path = folder / LogFile::kName;
    // The log starts out longer than the limit of 200, as an earlier run could have left it.
    folder.Write(LogFile::kName, std::string(300, 'x'));
    for (int run = 0; run < 2; ++run) {
        LogFile file(path, 200);
        for (int line = 0; line < 10; ++line)
            file.Write(line % 2 ? LOG_TYPE::Error : LOG_TYPE::Note, Format("run {0} line {1}", run, line));
        // Longer than the whole limit, so the lines before it move aside and it stands alone, cut
        // to 200 bytes.
        file.Write(LOG_TYPE::Warning, std::string(500, 'w'));
    }
    EXPECT_THAT(ReadFile(path), Not(HasSubstr("line")));
    EXPECT_EQ(ReadFile(path).size(), 200u) << "a long line is cut";
    const std::string older = ReadFile(path + ".1");
    EXPECT_LE(older.size(), 200u);
    EXPECT_THAT(older, AllOf(HasSubstr("error: run 1 line 9\n"), Not(HasSubstr("run 0"))));
}

TEST(LogFile, FillsUpToTheLimitExactlyBeforeItMovesTheLinesAside) {
    const TempDir folder;
    const std::string path = folder / LogFile::kName;
    // Measured rather than assumed, since the time in front of the text adds to the length.
    std::size_t entry = 0;
    {
        LogFile file(path, 1000);
        file.Write(LOG_TYPE::Note, "line");
        entry = ReadFile(path).size();
    }
    std::filesystem::remove(path);
    LogFile file(path, 2 * entry);
    file.Write(LOG_TYPE::Note, "line");
    file.Write(LOG_TYPE::Note, "line");
    EXPECT_EQ(ReadFile(path).size(), 2 * entry);
    EXPECT_FALSE(FileExists(path + ".1"));
    file.Write(LOG_TYPE::Note, "line");
    EXPECT_EQ(ReadFile(path).size(), entry);
    EXPECT_EQ(ReadFile(path + ".1").size(), 2 * entry);
}

TEST(LogFile, WhatCannotBeMovedAsideIsKeptAndSaidOnce) {
    const TempDir folder;
    const std::string path = folder / LogFile::kName;
    folder.Write(LogFile::kName, std::string(300, 'x'));
    // A file cannot be renamed over a folder, not even by root.
    CreateDirectories(path + ".1");
    for (int run = 0; run < 2; ++run) {
        LogFile file(path, 200);
        for (int line = 0; line < 10; ++line)
            file.Write(LOG_TYPE::Note, Format("run {0} line {1}", run, line));
    }
    const std::string kept = ReadFile(path);
    EXPECT_THAT(kept,
                AllOf(StartsWith(std::string(300, 'x')), HasSubstr("run 0 line 0\n"), EndsWith("run 1 line 9\n")));
    const std::string warning = "warning: the log cannot move its older lines to " + path + ".1 (Is a directory)";
    EXPECT_EQ(Occurrences(kept, warning), 2u) << "once in each run";
    EXPECT_TRUE(DirectoryExists(path + ".1"));
}

TEST(LogFile, AFolderThatCannotHoldItOnlyLosesTheLog) {
    const TempDir folder;
    LogFile file(folder / "missing/peldram.log");
    file.Write(LOG_TYPE::Error, "lost");
    EXPECT_FALSE(FileExists(folder / "missing/peldram.log"));
}

TEST(LogFile, NeitherAFifoInItsPlaceNorAFullDiskLeavesItWaitingOrWithHalfALine) {
    const TempDir folder;
    const std::string fifo = folder / "fifo.log";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    // Nobody reads the FIFO, so a blocking open for writing would hang the test here.
    LogFile(fifo).Write(LOG_TYPE::Error, "lost");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    const std::string path = folder / LogFile::kName;
    LogFile file(path);
    file.Write(LOG_TYPE::Note, "first");
    const std::string before = ReadFile(path);
    {
        // Room for ten more bytes, fewer than the line needs: the part that fits must not stay in
        // the file.
        const DiskFullAt full(before.size() + 10);
        file.Write(LOG_TYPE::Note, "does not fit on the disk");
    }
    EXPECT_EQ(ReadFile(path), before);
    file.Write(LOG_TYPE::Note, "third");
    EXPECT_THAT(ReadFile(path), testing::MatchesRegex(before + "[-0-9: ]+third\n"));
}

} // namespace
} // namespace peldram
