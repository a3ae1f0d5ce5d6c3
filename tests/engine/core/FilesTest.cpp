/*
 * Checks whole-file reading and writing against real files in a temporary folder. New bytes go
 * first to a sibling with ".tmp" added to its name, which is gone after a successful write and
 * stays behind when the process dies midway. Failures show twice, in the return value and in a log
 * line, so those tests start a LogCapture shortly before the call they judge.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/MidWriteCrash.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;

// Puts bytes on disk without the engine's writer, so a test's starting state does not depend on
// the function it checks. Binary mode keeps newlines untranslated.
void WritePlain(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Files, WriteThenReadGivesTheSameBytes) {
    test::TempFolder folder;
    // The explicit length of 4 keeps the embedded zero byte; built from the literal alone, the
    // string would end after "a".
    const std::string contents[] = {"", "x", "line one\nline two\n", std::string("a\0b\xff", 4),
                                    std::string(100000, 'z')};
    for (const std::string& bytes : contents) {
        ASSERT_TRUE(engine::WriteFileAtomic(folder / "data.bin", bytes));
        EXPECT_EQ(engine::ReadFile(folder / "data.bin"), bytes);
        EXPECT_FALSE(fs::exists(folder / "data.bin.tmp"));
    }
}

TEST(Files, WriteReplacesAnExistingFile) {
    test::TempFolder folder;
    // Longer than the new content, so a write that did not truncate would leave a tail after
    // "new".
    WritePlain(folder / "save", "an old and much longer content");
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "save", "new"));
    EXPECT_EQ(engine::ReadFile(folder / "save"), "new");
}

TEST(Files, ProcessDyingMidWriteLeavesTheOldFileWhole) {
    test::TempFolder folder;
    const fs::path target = folder / "profile.json";
    const std::string before = R"({"cash": 100})";
    const std::string after = R"({"cash": 250, "bikes": [1, 2, 3]})";
    WritePlain(target, before);

    // Any other result would mean the write was not interrupted, and the checks below would say
    // nothing about a crash.
    EXPECT_EQ(test::RunAndDieMidWrite([&] { engine::WriteFileAtomic(target, after); }),
              test::kDiedMidWrite);

    EXPECT_EQ(engine::ReadFile(target), before);
    // The child really was writing: half of the new bytes sit in the temporary file.
    EXPECT_EQ(engine::ReadFile(folder / "profile.json.tmp"), after.substr(0, after.size() / 2));

    // The next run's write replaces both.
    ASSERT_TRUE(engine::WriteFileAtomic(target, after));
    EXPECT_EQ(engine::ReadFile(target), after);
    EXPECT_FALSE(fs::exists(folder / "profile.json.tmp"));
}

TEST(Files, WriteIntoAMissingFolderFailsAndSaysWhy) {
    test::TempFolder folder;
    test::LogCapture log;
    EXPECT_FALSE(engine::WriteFileAtomic(folder / "missing" / "file", "bytes"));
    EXPECT_TRUE(log.Has(LogType::Error, {"could not write", "missing"}));
    // The writer does not create parent folders; that is left to MakeDirectories.
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(Files, WriteOverAFolderFailsAndLeavesTheFolder) {
    test::TempFolder folder;
    fs::create_directory(folder / "taken");
    WritePlain(folder / "taken" / "inside", "kept");
    test::LogCapture log;
    EXPECT_FALSE(engine::WriteFileAtomic(folder / "taken", "bytes"));
    EXPECT_TRUE(log.Has(LogType::Error, {"could not write", "taken"}));
    EXPECT_EQ(engine::ReadFile(folder / "taken" / "inside"), "kept");
    // A failed write also removes its temporary file; only a dying process leaves one.
    EXPECT_FALSE(fs::exists(folder / "taken.tmp"));
}

TEST(Files, ReadingNothingGivesNothing) {
    test::TempFolder folder;
    {
        test::LogCapture log;
        EXPECT_EQ(engine::ReadFile(folder / "absent"), std::nullopt);
        EXPECT_TRUE(log.empty());  // a missing file is the normal first run
    }
    test::LogCapture log;
    // A folder exists but has no bytes to read, so unlike an absent path it is worth a warning.
    EXPECT_EQ(engine::ReadFile(folder.path()), std::nullopt);
    EXPECT_TRUE(log.Has(LogType::Warning, {"could not read"}));
}

TEST(Files, AFileLargerThanAnyOfTheGamesIsNotRead) {
    test::TempFolder folder;
    WritePlain(folder / "largest", "");
    fs::resize_file(folder / "largest", engine::kMaxReadBytes);  // sparse: no disk is used
    ASSERT_TRUE(engine::ReadFile(folder / "largest"));
    // The limit is inclusive: exactly kMaxReadBytes is read, one byte more is refused.
    EXPECT_EQ(engine::ReadFile(folder / "largest")->size(), engine::kMaxReadBytes);
    fs::resize_file(folder / "largest", engine::kMaxReadBytes + 1);
    test::LogCapture log;
    EXPECT_EQ(engine::ReadFile(folder / "largest"), std::nullopt);
    EXPECT_TRUE(log.Has(LogType::Warning, {"could not read", "more than any file"}));
}

TEST(Files, MakeDirectoriesCreatesEveryLevel) {
    test::TempFolder folder;
    EXPECT_TRUE(engine::MakeDirectories(folder / "a" / "b" / "c"));
    EXPECT_TRUE(fs::is_directory(folder / "a" / "b" / "c"));
    EXPECT_TRUE(engine::MakeDirectories(folder / "a" / "b" / "c"));  // already there

    WritePlain(folder / "file", "x");
    test::LogCapture log;
    // "file" is a regular file, so no folder can be made beneath it.
    EXPECT_FALSE(engine::MakeDirectories(folder / "file" / "below"));
    EXPECT_TRUE(log.Has(LogType::Error, {"could not create folder"}));
}

}  // namespace
