/*
 * Exercises the handler that stores profiles as files, one folder per profile id, each with a data
 * file and a backup. Tests save through it, then damage, remove or block files on disk, and check
 * what Load returns, what the log says and which bytes remain. Load's second argument decides
 * whether it may roll back to the backup. Later tests cover refused ids, deletion and the choice
 * of the newest profile.
 */
#include "game/Scripts/DataPersistence/FileDataHandler.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Files.h"
#include "game/Scripts/DataPersistence/SaveTimeStamps.h"
#include "game/support/DataWorld.h"
#include "support/MidWriteCrash.h"

namespace {

namespace fs = std::filesystem;
using game_test::DataWorld;
using game_test::TestSheets;

constexpr const char* kFile = "UserData.json";

class Handler : public testing::Test {
protected:
    void SetUp() override { w.LoadSheets(TestSheets::Small()); }

    // Makes a handler for the test's data folder with the default key; scrambled turns the
    // encoding on.
    FileDataHandler Make(bool scrambled = false) const {
        return FileDataHandler(folder(), kFile, scrambled);
    }
    const fs::path& folder() const { return w.world.dataFolder(); }
    fs::path file(const std::string& id) const { return folder() / id / kFile; }
    static UserData Record(int cash, std::int64_t lastUpdated = 0) {
        UserData record;
        record.Cash = cash;
        record.LastUpdated = lastUpdated;
        return record;
    }
    static std::string Bytes(const fs::path& path) { return engine::ReadFile(path).value_or(""); }
    // Puts arbitrary bytes on disk behind the handler's back. Binary mode stops line ends from
    // being translated, and the folder is made first because the stream won't do it.
    static void Write(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    bool Has(engine::LogType type, std::initializer_list<std::string_view> pieces) const {
        return w.world.log().Has(type, pieces);
    }

    DataWorld w;
};

TEST_F(Handler, SaveWritesTheFileAndItsBackupThenLoadsIt) {
    const FileDataHandler handler = Make();
    ASSERT_TRUE(handler.Save(Record(321), std::string("p1")));
    // Unscrambled, the file is exactly the JSON text, with nothing added before or after.
    EXPECT_EQ(Bytes(file("p1")), UserDataToJson(Record(321)));
    EXPECT_EQ(Bytes(file("p1").string() + ".bak"), Bytes(file("p1")));
    EXPECT_FALSE(fs::exists(file("p1").string() + ".new")) << "no temporary file left";
    const auto loaded = handler.Load(std::string("p1"), true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Cash, 321);
}

TEST_F(Handler, ScrambledRoundTripAndTheFirstCharacter) {
    const FileDataHandler handler = Make(true);
    ASSERT_TRUE(handler.Save(Record(55), std::string("p1")));
    const std::string bytes = Bytes(file("p1"));
    ASSERT_FALSE(bytes.empty());
    // The JSON begins with an opening brace, so the first byte on disk must be that brace combined
    // by XOR with the first character of the key.
    EXPECT_EQ(bytes[0], static_cast<char>('{' ^ FileDataHandler::kDefaultCodeWord[0]));
    EXPECT_EQ(bytes.find("Cash"), std::string::npos);
    // XOR with the same key twice gives back the input. The accented letter and the emoji take
    // several bytes each, so text outside ASCII is shown to survive as well.
    EXPECT_EQ(handler.EncryptDecrypt(handler.EncryptDecrypt("{\"a\":\"é😀\"}")), "{\"a\":\"é😀\"}");
    const auto loaded = handler.Load(std::string("p1"), true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Cash, 55);
    EXPECT_FALSE(Make(false).Load(std::string("p1"), false)) << "read only with its key";
}

TEST_F(Handler, DamagedFileRollsBackFromTheBackup) {
    const FileDataHandler handler = Make();
    ASSERT_TRUE(handler.Save(Record(900), std::string("p1")));
    std::string broken = Bytes(file("p1"));
    // Dropping the last byte removes the closing brace, which makes the JSON unreadable while the
    // backup stays whole.
    broken.pop_back();
    Write(file("p1"), broken);

    const auto loaded = handler.Load(std::string("p1"), true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Cash, 900);
    EXPECT_TRUE(
        Has(engine::LogType::Warning, {"Failed to load data file. Attempting to roll back.\n"}));
    EXPECT_TRUE(Has(engine::LogType::Warning, {"Had to roll back to backup file at: ", ".bak"}));
    // The roll-back also repairs the data file by copying the backup over it, so the next load
    // needs no rescue.
    EXPECT_EQ(Bytes(file("p1")), Bytes(file("p1").string() + ".bak"));
}

TEST_F(Handler, DamagedFileWithoutBackupGivesNone) {
    Write(file("p1"), "{\"Cash\":");
    EXPECT_FALSE(Make().Load(std::string("p1"), true));
    EXPECT_TRUE(Has(engine::LogType::Error,
                    {"Error occured when trying to roll back to backup file at: ",
                     "Tried to roll back, but no backup file exists to roll back to."}));
    // Without leave to roll back the load fails straight away, with a different message from the
    // one above.
    EXPECT_FALSE(Make().Load(std::string("p1"), false));
    EXPECT_TRUE(Has(engine::LogType::Error, {"Error occured when trying to load file at path: ",
                                             " and backup did not work.\n"}));
}

TEST_F(Handler, MissingDataFileWithABackupLoadsTheBackup) {
    const FileDataHandler handler = Make();
    ASSERT_TRUE(handler.Save(Record(42), std::string("p1")));
    fs::remove(file("p1"));
    const auto loaded = handler.Load(std::string("p1"), true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Cash, 42);
    // The load put the data file back as well as returning the record. An unknown profile or no id
    // at all gives none, without failing.
    EXPECT_TRUE(fs::exists(file("p1")));
    EXPECT_FALSE(handler.Load(std::string("nobody"), true));
    EXPECT_FALSE(handler.Load(std::nullopt, true));
}

TEST_F(Handler, ReadsAByteOrderMarkedFile) {
    // The first three bytes are the UTF-8 byte order mark, which a JSON parser may reject unless
    // it is skipped.
    Write(file("p1"), "\xEF\xBB\xBF{\"Cash\":7}");
    ASSERT_TRUE(Make().Load(std::string("p1"), false));
    EXPECT_EQ(Make().Load(std::string("p1"), false)->Cash, 7);
    // Little-endian UTF-16: the mark FF FE, then each character followed by a zero byte. The \x38
    // is the digit 8.
    constexpr char kUtf16[] = "\xFF\xFE{\0\"\0C\0a\0s\0h\0\"\0:\0\x38\0}\0";
    // The length is given because the text contains zeros; built from the pointer alone, the
    // string would end after three bytes. The minus one leaves out the terminator that the literal
    // adds.
    Write(file("p2"), std::string(kUtf16, sizeof kUtf16 - 1));
    ASSERT_TRUE(Make().Load(std::string("p2"), false));
    EXPECT_EQ(Make().Load(std::string("p2"), false)->Cash, 8);
}

TEST_F(Handler, AProcessKilledMidSaveLeavesTheLastProfile) {
    const FileDataHandler handler = Make(true);
    ASSERT_TRUE(handler.Save(Record(100), std::string("p1")));
    const int exit =
        test::RunAndDieMidWrite([&] { handler.Save(Record(999999), std::string("p1")); });
    // Makes sure the process really died during the write; a save that simply finished would make
    // the next checks meaningless.
    ASSERT_EQ(exit, test::kDiedMidWrite);
    // Roll-back is off, so the 100 comes from the data file itself: the interrupted save never
    // touched it.
    const auto loaded = handler.Load(std::string("p1"), false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Cash, 100);
    ASSERT_TRUE(handler.Save(Record(200), std::string("p1"))) << "the next save goes through";
    EXPECT_EQ(handler.Load(std::string("p1"), false)->Cash, 200);
}

TEST_F(Handler, UnverifiableSaveIsReportedAndKeepsTheOldFiles) {
    const FileDataHandler handler = Make();
    ASSERT_TRUE(handler.Save(Record(10), std::string("p1")));
    // Writing the temporary file fails when a folder stands in its place.
    fs::create_directories(file("p1").string() + ".new.tmp");
    EXPECT_FALSE(handler.Save(Record(20), std::string("p1")));
    EXPECT_TRUE(Has(engine::LogType::Error, {"Error occured when trying to save data to file: "}));
    EXPECT_EQ(handler.Load(std::string("p1"), false)->Cash, 10);
}

TEST_F(Handler, AFailedBackupIsAWarningWhenTheNewFileIsInPlace) {
    const FileDataHandler handler = Make();
    ASSERT_TRUE(handler.Save(Record(10), std::string("p1")));
    // The backup's temporary file cannot be made when a folder stands in its place.
    fs::create_directories(file("p1").string() + ".bak.tmp");
    EXPECT_TRUE(handler.Save(Record(20), std::string("p1")));
    EXPECT_TRUE(Has(engine::LogType::Warning, {"its backup could not be created"}));
    EXPECT_FALSE(Has(engine::LogType::Error, {"Error occured when trying to save data to file: "}));
    EXPECT_EQ(handler.Load(std::string("p1"), false)->Cash, 20);
    EXPECT_EQ(Make().Load(std::string("p1"), false)->Cash, 20);
}

// Both files unreadable, or the data file gone and its backup unreadable: nothing is copied over
// the data file and what could not be read is kept aside, byte for byte.
TEST_F(Handler, UnreadableFilesAreKeptAsideAndNotRolledBack) {
    struct Case {
        const char* name;
        bool withMain;
    };
    // The two cases use separate profile ids, so the files of one can't affect the other.
    for (const Case& c : {Case{"both unreadable", true}, Case{"backup only", false}}) {
        SCOPED_TRACE(c.name);
        const std::string id = c.withMain ? "both" : "bakonly";
        // Files written with another key look like damage to the default handler below: they are
        // whole, but it can't read them.
        const FileDataHandler otherKey(folder(), kFile, true, "wxyz");
        ASSERT_TRUE(otherKey.Save(Record(77), id));
        const std::string main = Bytes(file(id));
        const std::string backup = Bytes(file(id).string() + ".bak");
        if (!c.withMain) {
            fs::remove(file(id));
        }
        const FileDataHandler handler = Make(true);
        EXPECT_FALSE(handler.Load(id, true));
        // A repeated load must not replace the kept copies or copy the backup over the data file.
        EXPECT_FALSE(handler.Load(id, true)) << "a second start keeps the same copies";
        EXPECT_EQ(Bytes(file(id).string() + ".bak.damaged"), backup);
        if (c.withMain) {
            EXPECT_EQ(Bytes(file(id)), main) << "the backup was not copied over it";
            EXPECT_EQ(Bytes(file(id).string() + ".damaged"), main);
        } else {
            EXPECT_FALSE(fs::exists(file(id)));
        }
        // Saving replaces the data file and its backup, so the copy set aside is what still holds
        // the old bytes.
        ASSERT_TRUE(handler.Save(Record(1), id));
        EXPECT_EQ(Bytes(file(id).string() + ".bak.damaged"), backup) << "kept after a save";
    }
}

TEST_F(Handler, ABikeMissingFromTheSheetsStillSaves) {
    UserData record = Record(1);
    // No sheet has a bike with this id. The save logs the failed lookup but still writes the
    // record, so a player doesn't lose a bike when its row disappears.
    record.OwnedBikeData.Set(31337, UserBikeData(31337));
    ASSERT_TRUE(Make().Save(record, std::string("p1")));
    EXPECT_NE(Bytes(file("p1")).find(R"("ID":31337)"), std::string::npos);
    EXPECT_TRUE(Has(engine::LogType::Error, {"Cannot Find item ID 31337"}));
}

// Derives from no fixture, so the test builds its own DataWorld for each id.
class UnsafeProfileId : public testing::TestWithParam<const char*> {};

TEST_P(UnsafeProfileId, IsRefusedBeforeItReachesAPath) {
    DataWorld w;
    fs::create_directories(w.world.dataFolder() / "keep");
    std::ofstream(w.world.dataFolder() / "keep" / kFile) << "{}";
    // The handler's root lies one level below the test's data folder, so an id such as ".." stays
    // inside the test's own area. If that id were followed, Delete would take the parent folder
    // and the keep file with it.
    const FileDataHandler handler(w.world.dataFolder() / "keep", kFile, false);
    const std::string id = GetParam();
    EXPECT_FALSE(handler.Save(UserData{}, id));
    EXPECT_FALSE(handler.Load(id, true));
    handler.Delete(id);
    EXPECT_TRUE(fs::exists(w.world.dataFolder() / "keep" / kFile));
    EXPECT_TRUE(w.world.log().Has(engine::LogType::Error, {"Refused profile id"}));
}

// Covers the current and parent folder, separators, an absolute path, a space and a letter outside
// ASCII.
INSTANTIATE_TEST_SUITE_P(Names, UnsafeProfileId,
                         testing::Values("..", ".", "../keep", "a/b", "/tmp", "a b", "é"));

TEST_F(Handler, DeleteRemovesOnlyThatProfileFolder) {
    const FileDataHandler handler = Make();
    ASSERT_TRUE(handler.Save(Record(1), std::string("p1")));
    ASSERT_TRUE(handler.Save(Record(2), std::string("p2")));
    handler.Delete(std::string("p1"));
    EXPECT_FALSE(fs::exists(folder() / "p1"));
    EXPECT_TRUE(fs::exists(file("p2")));
    EXPECT_TRUE(fs::exists(folder()));
    // Deleting a profile that doesn't exist only logs a warning.
    handler.Delete(std::string("p3"));
    EXPECT_TRUE(Has(engine::LogType::Warning,
                    {"Tried to delete profile data, but data was not found at path: "}));
}

TEST_F(Handler, NewestProfileByLastUpdated) {
    const FileDataHandler handler = Make();
    const std::int64_t ten = SaveTimeStamps::ToLocalBinary(1735725600000);     // 10:00
    const std::int64_t eleven = SaveTimeStamps::ToLocalBinary(1735729200000);  // 11:00
    // The newest profile is saved first and its name is not first in the alphabet, so only
    // LastUpdated can make b the answer.
    ASSERT_TRUE(handler.Save(Record(1, eleven), std::string("b")));
    ASSERT_TRUE(handler.Save(Record(2, ten), std::string("a")));
    ASSERT_TRUE(handler.Save(Record(3, ten), std::string("c")));
    // A folder without a data file and a file that isn't JSON must both be passed over, each with
    // its own message, without stopping the search.
    fs::create_directories(folder() / "empty");
    Write(file("broken"), "not json");
    EXPECT_EQ(handler.GetMostRecentlyUpdatedProfileId(), "b");
    EXPECT_TRUE(Has(engine::LogType::Warning,
                    {"Skipping directory when loading all profiles because it does not contain "
                     "data: empty"}));
    EXPECT_TRUE(Has(engine::LogType::Error,
                    {"Tried to load profile but something went wrong. ProfileId: broken"}));

    // Now a, b and c share the same moment. The answer is a, although b was saved last, so ties
    // don't go to the latest save.
    ASSERT_TRUE(handler.Save(Record(4, ten), std::string("b")));
    EXPECT_EQ(handler.GetMostRecentlyUpdatedProfileId(), "a") << "equal moments: the first";
    // Only a, b and c count; the empty and the broken folder are left out.
    EXPECT_EQ(handler.LoadAllProfiles().size(), 3u);
}

TEST(SaveTimeStamps, MatchTheRecordedForms) {
    constexpr std::int64_t kNewYear2025 = 1735689600000;
    // The same number stands as LastUpdated in the fresh profile that the manager's test expects,
    // so both tests change together if the form does.
    EXPECT_EQ(SaveTimeStamps::ToLocalBinary(kNewYear2025), -8584659172854775807LL - 1);
    // Stamps are compared through UtcTicksOf, not as stored numbers. One millisecond must be
    // enough to tell them apart, so the conversion may not round to seconds.
    EXPECT_LT(SaveTimeStamps::UtcTicksOf(SaveTimeStamps::ToLocalBinary(kNewYear2025)),
              SaveTimeStamps::UtcTicksOf(SaveTimeStamps::ToLocalBinary(kNewYear2025 + 1)));
}

}  // namespace
