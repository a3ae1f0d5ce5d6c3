/*
 * Runs a preference store against a real file in a temporary folder. Building a store reads the
 * file and Save writes it, so the tests build a second store on the same path to see what was
 * kept. A log capture shows what the store warns about, and a process that dies mid-write shows
 * what an interrupted save leaves behind. The tests share no store, just the fixture's folder and
 * helpers, which are set up anew for each.
 */
#include "engine/core/PreferenceStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Files.h"
#include "support/LogCapture.h"
#include "support/MidWriteCrash.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_ / PreferenceStore::kFileName; }
    // Puts exact bytes in the file without going through a store; binary mode keeps line ends as
    // given. The temporary stream closes at the end of the statement, so the text is on file
    // before a store opens it.
    void WriteRaw(const std::string& text) const {
        std::ofstream(File(), std::ios::binary) << text;
    }

    test::TempFolder folder_;
};

TEST_F(PreferenceStoreTest, ValuesAndDefaults) {
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("Quality"));
    EXPECT_EQ(store.GetInt("Quality"), 0);
    EXPECT_EQ(store.GetInt("Quality", 2), 2);
    EXPECT_EQ(store.GetFloat("music", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("name", "Player"), "Player");

    store.SetInt("Quality", 1);
    store.SetFloat("music", 0.7f);
    store.SetString("name", "Ann");
    EXPECT_TRUE(store.HasKey("Quality"));
    EXPECT_EQ(store.GetInt("Quality", 2), 1);
    EXPECT_EQ(store.GetFloat("music"), 0.7f);
    EXPECT_EQ(store.GetString("name"), "Ann");

    store.SetString("Quality", "high");  // a new type replaces the old value
    // The int 1 is gone, so an int read falls back to the default of 2.
    EXPECT_EQ(store.GetInt("Quality", 2), 2);
    EXPECT_EQ(store.GetString("Quality"), "high");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    PreferenceStore store(File());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting a key that doesn't exist is allowed and leaves the others alone.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(PreferenceStoreTest, SaveWritesOneReadableJsonFile) {
    PreferenceStore store(File());
    store.SetString("name", "Ann");
    store.SetFloat("music", 0.7f);
    store.SetInt("Quality", 2);
    store.SetFloat("whole", 1.0f);
    ASSERT_TRUE(store.Save());
    // Keys come out sorted, capitals before small letters, whatever order they were set in. The
    // float 0.7 is written in its short form, and 1.0 keeps its decimal point, which tells it from
    // an int in the file.
    EXPECT_EQ(
        engine::ReadFile(File()),
        "{\n  \"Quality\": 2,\n  \"music\": 0.7,\n  \"name\": \"Ann\",\n  \"whole\": 1.0\n}\n");
}

TEST_F(PreferenceStoreTest, ValuesSurviveSaveAndLoadExactly) {
    const float floats[] = {0.7f,
                            1.0f,
                            1e-7f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::bit_cast<float>(0x15ae43fdu)};
    {
        // The inner scope ends this store's life, so the one built after it can get the values
        // from the file alone.
        PreferenceStore store(File());
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetString("text", "quote \" slash \\ line\n é");
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore loaded(File());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // Bits are compared because -0.0f equals 0.0f, so a lost sign would go unseen. The default
        // of 9 matches none of the floats, so a missing key fails too.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.GetFloat("f" + std::to_string(i), 9.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]));
    }
    EXPECT_EQ(loaded.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(loaded.GetString("text"), "quote \" slash \\ line\n é");
}

TEST_F(PreferenceStoreTest, ReadingUnderAnotherTypeGivesTheDefault) {
    PreferenceStore store(File());
    store.SetInt("int", 3);
    store.SetFloat("float", 3.0f);
    store.SetString("string", "3");
    ASSERT_TRUE(store.Save());
    const PreferenceStore loaded(File());
    // Both in memory and after the file round trip: the stored type is kept.
    for (const PreferenceStore* s : {static_cast<const PreferenceStore*>(&store), &loaded}) {
        // A wrong type is never converted: the text "3" isn't parsed as a number, and the float
        // 3.0 isn't read as an int although it is whole.
        EXPECT_EQ(s->GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(s->GetString("int", "none"), "none");
        EXPECT_EQ(s->GetInt("float", -1), -1);
        EXPECT_EQ(s->GetString("float", "none"), "none");
        EXPECT_EQ(s->GetInt("string", -1), -1);
        EXPECT_EQ(s->GetFloat("string", -1.0f), -1.0f);
        EXPECT_EQ(s->GetInt("int", -1), 3);
        EXPECT_EQ(s->GetFloat("float", -1.0f), 3.0f);
        EXPECT_EQ(s->GetString("string", "none"), "3");
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsReportedKeptAndReplacedOnlyBySave) {
    // Besides text that is no JSON or is cut short, these include valid JSON whose top level is an
    // array or a string, and an empty file. A store needs an object at the top.
    const char* const damaged[] = {"not json at all", "{\"Quality\": 2", "[1, 2]", "\"text\"", "",
                                   "\xEF\xBB\xBF"};
    for (const char* text : damaged) {
        WriteRaw(text);
        // The capture must be in place before the store is built, since it is the constructor that
        // reads the file and warns.
        test::LogCapture log;
        PreferenceStore store(File());
        EXPECT_TRUE(log.Has(LogType::Warning, {"PlayerPrefs", "damaged", File().string()})) << text;
        EXPECT_FALSE(store.HasKey("Quality")) << text;
        EXPECT_EQ(engine::ReadFile(File()), text);  // not touched by reading

        store.SetInt("Quality", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(File()).GetInt("Quality"), 1) << text;
    }
}

TEST_F(PreferenceStoreTest, EntriesOfOtherKindsAreSkippedWithAWarning) {
    // One bad entry costs only itself, so ok and f still load. The value of big is 2 to the power
    // 32, too large for a 32-bit int, and is skipped and not wrapped to 0.
    WriteRaw(R"({"ok": 1, "flag": true, "list": [1], "big": 4294967296, "none": null, "f": 0.5})");
    test::LogCapture log;
    const PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("ok"), 1);
    EXPECT_EQ(store.GetFloat("f"), 0.5f);
    for (const char* key : {"flag", "list", "big", "none"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.Has(LogType::Warning, {"ignoring", key})) << key;
    }
}

TEST_F(PreferenceStoreTest, SaveCreatesTheFolder) {
    // Neither of the two nested folders exists yet, so Save has to create both.
    PreferenceStore store(folder_ / "deep" / "er" / PreferenceStore::kFileName);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(store.file()).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, ProcessDyingMidSaveKeepsTheLastSavedPreferences) {
    {
        PreferenceStore store(File());
        store.SetInt("Quality", 1);
        store.SetString("scheme", "Touch");
        ASSERT_TRUE(store.Save());
    }
    // The bytes of the good save, to compare with the file after the crash.
    const auto saved = engine::ReadFile(File());

    const int exitCode = test::RunAndDieMidWrite([&] {
        PreferenceStore store(File());
        store.SetInt("Quality", 2);
        store.SetString("scheme", "Tilt");
        store.SetFloat("sensitivity", 0.25f);
        store.Save();
    });
    // Proves that the process died during the write. Without this check, a run that never reached
    // the write would leave the old file in place and pass as well.
    ASSERT_EQ(exitCode, test::kDiedMidWrite);

    EXPECT_EQ(engine::ReadFile(File()), saved);
    test::LogCapture log;
    const PreferenceStore reloaded(File());
    // No warning means the file was read as whole, not as a damaged one.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(reloaded.GetInt("Quality"), 1);
    EXPECT_EQ(reloaded.GetString("scheme"), "Touch");
    EXPECT_FALSE(reloaded.HasKey("sensitivity"));
}

TEST_F(PreferenceStoreTest, ANonFiniteFloatIsSavedAsZero) {
    PreferenceStore store(File());
    // JSON has no way to write NaN, so Save puts 0 in its place and names the key in a warning.
    store.SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
    test::LogCapture log;
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(log.Has(LogType::Warning, {"broken"}));
    // The default of 5 tells a stored zero from a key that was left out.
    EXPECT_EQ(PreferenceStore(File()).GetFloat("broken", 5.0f), 0.0f);
}

}  // namespace
