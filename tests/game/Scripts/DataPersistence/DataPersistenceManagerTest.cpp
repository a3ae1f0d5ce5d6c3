/*
 * Checks the whole life of a saved profile: choosing or making one, pushing it into UserInfo,
 * writing it back and deleting it. The fixture creates a manager but does not initialize it, so a
 * test can first change its flags or put files on disk. After Initialize, tests change the profile
 * in memory, trigger a save directly, by playing time or through application events, and read the
 * result from disk with a separate handler. The clock is virtual and fixed at the start, which
 * makes the written bytes repeatable.
 */
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace {

namespace fs = std::filesystem;
using game_test::DataWorld;
using game_test::TestSheets;

// Milliseconds since the Unix epoch in UTC, the unit the virtual clock takes.
constexpr std::int64_t kNewYear2025 = 1735689600000;

class Persistence : public testing::Test {
protected:
    // The sheets are loaded first because a new profile takes its bike and gear from them.
    // Encryption is off so that tests can compare and search the file as plain JSON; the test with
    // another key turns it on again.
    void SetUp() override {
        w.LoadSheets(TestSheets::Small());
        w.world.engine().virtualClock()->SetUtcNowMilliseconds(kNewYear2025);
        manager = &engine::GameObject::Create("Persistence").AddComponent<DataPersistenceManager>();
        manager->useEncryption = false;
    }
    fs::path file(const std::string& id) const {
        return w.world.dataFolder() / id / manager->fileName;
    }
    std::string Bytes(const std::string& id) const {
        // A missing file reads as empty text, so a test that needs the file to exist has to check
        // that as well.
        return engine::ReadFile(file(id)).value_or("");
    }
    // Reads the disk with a handler of its own, so the answer can't come from what the manager
    // holds in memory. Roll-back is off, so looking does not repair the file. The result is -1
    // when there is no readable record.
    int SavedCash(const std::string& id) const {
        const FileDataHandler handler(w.world.dataFolder(), manager->fileName,
                                      manager->useEncryption);
        const auto record = handler.Load(id, false);
        return record ? record->Cash : -1;
    }
    // Seconds of scaled game time, in frames of a quarter second.
    void Play(double seconds) { w.world.Step(static_cast<int>(seconds * 4), 0.25); }
    bool Logged(const std::string& text) const { return w.world.Logged(text); }

    DataWorld w;
    // Points at a component that lives in the world w; the fixture doesn't own it.
    DataPersistenceManager* manager = nullptr;
};

TEST_F(Persistence, AFreshInstallMakesSavesAndPushesANewProfile) {
    manager->Initialize();
    EXPECT_TRUE(Logged("DataPersistence Init"));
    EXPECT_TRUE(Logged("NewUserData"));
    EXPECT_EQ(manager->selectedProfileId(), "default");
    // The file is compared byte for byte, so renaming, reordering or reformatting a field fails
    // here. That is intended: existing saves have to stay readable.
    EXPECT_EQ(
        Bytes("default"),
        R"({"OwnedShopVehicleData":{},"CurrentBikeID":1001,"LastUpdated":-8584659172854775808,)"
        R"("LastSaveTime":1735668000.0,"Cash":500,"TutorialData":{},"SurveyData":)"
        R"({"LastSurveyDayAsString":null,"SurveyCount":0},"OwnedBikeData":{"1001":{"ID":1001,)"
        R"("DefinitionID":"bike_a","IsUnlocked":true,"TopSpeedLevel":0,"AccelerationLevel":0,)"
        R"("HandlingLevel":0,"BrakeLevel":0,"OwnedSkinIDs":[2001],"SelectedSkinID":2001,)"
        R"("PowerRate":100}},"RiderPartInfo":{"selectedHelmetID":4001,"selectedSuitID":4101,)"
        R"("ownedRiderPartIds":[4101,4001]},"OwnedShopProducts":[],"LastRatingLevel":0,)"
        R"("ControlType":0,"MusicVolume":1.0,"SFXVolume":1.0,"IsNewUser":true,)"
        R"("IsRating":false,"GarageOpenCount":0,"GraphicLevel":1,"TutorialStep":0,)"
        R"("RemoveAds":false,"curLevel":1,"FirstPlay":false,"DailyRewardInfo":)"
        R"({"startEventTime":0.0,"received":[]},"AdInterInfo":{"adInterCount":0,)"
        R"("adInterPerSession":0,"showBundleCount":0,"lastShowBundlePopup":0},)"
        R"("IsUnlockDailyReward":false,"IsUnlockShowChallenge":false})");
    const UserInfo& profile = UserInfo::Instance();
    EXPECT_EQ(profile.Cash(), 500);
    EXPECT_EQ(profile.currentBikeID, 1001);
    EXPECT_EQ(profile.level, 1);
    EXPECT_TRUE(profile.IsOwnedBike(1001));
    EXPECT_TRUE(profile.IsOwnedRiderPart(4001));
}

TEST_F(Persistence, NewProfileWithoutAVehicleDefinitionHasNoBike) {
    // Without a vehicle definition no ownership record can be made, yet the current bike id is
    // still filled in.
    w.vehicles().clear();
    manager->Initialize();
    EXPECT_TRUE(UserInfo::Instance().ownedBikeData.empty());
    EXPECT_EQ(UserInfo::Instance().currentBikeID, 1001);
}

TEST_F(Persistence, LoadsTheNewestProfileAndSavesBackToIt) {
    const FileDataHandler handler(w.world.dataFolder(), manager->fileName, false);
    UserData older;
    older.Cash = 1;
    // The same stamp as in the fresh profile above, that is, the fixed clock's moment.
    older.LastUpdated = -8584659172854775807LL - 1;
    UserData newer = older;
    newer.Cash = 2;
    // The stamp counts ticks of 100 nanoseconds: 36,000,000,000 of them are 3600 seconds.
    newer.LastUpdated += 36'000'000'000LL;  // an hour later
    ASSERT_TRUE(handler.Save(older, std::string("alpha")));
    ASSERT_TRUE(handler.Save(newer, std::string("beta")));

    manager->Initialize();
    EXPECT_EQ(manager->selectedProfileId(), "beta");
    EXPECT_EQ(UserInfo::Instance().Cash(), 2);
    EXPECT_FALSE(Logged("NewUserData"));
    // Changes memory only. SaveUserData then writes to the profile that was loaded, so beta gets
    // 77 and alpha keeps its 1.
    UserInfo::Instance().SetCash(77);
    EXPECT_TRUE(manager->SaveUserData());
    EXPECT_EQ(SavedCash("beta"), 77);
    EXPECT_EQ(SavedCash("alpha"), 1);
}

TEST_F(Persistence, AutoSavesEverySixtySecondsOfScaledTime) {
    manager->Initialize();
    UserInfo::Instance().SetCash(1234);
    // At 59 seconds the file still holds the 500 of the new profile. Two more seconds make 61,
    // past the 60-second interval, and the 1234 is written.
    Play(59);
    EXPECT_EQ(SavedCash("default"), 500);
    Play(2);
    EXPECT_EQ(SavedCash("default"), 1234);
    EXPECT_TRUE(Logged("Auto Saved Game"));

    UserInfo::Instance().SetCash(4321);
    // With a time scale of 0 the frames go on but add nothing to the auto-save timer, so even 200
    // seconds bring no save.
    engine::Time::SetTimeScale(0.0f);
    Play(200);
    EXPECT_EQ(SavedCash("default"), 1234) << "no auto-save while the time scale is 0";
    engine::Time::SetTimeScale(1.0f);
    Play(61);
    EXPECT_EQ(SavedCash("default"), 4321);
}

TEST_F(Persistence, SavesOnPauseResumeAndQuitOnceAProfileIsPushed) {
    w.world.engine().SendApplicationPause(true);
    EXPECT_FALSE(fs::exists(w.world.dataFolder() / "default")) << "nothing before the push";

    manager->Initialize();
    // A different amount before each event ties each save to its own event: 11 for the pause, 12
    // for the resume and 13 for the quit.
    UserInfo::Instance().SetCash(11);
    w.world.engine().SendApplicationPause(true);
    EXPECT_EQ(SavedCash("default"), 11);
    UserInfo::Instance().SetCash(12);
    w.world.engine().SendApplicationPause(false);
    EXPECT_EQ(SavedCash("default"), 12);
    UserInfo::Instance().SetCash(13);
    w.world.engine().SendApplicationQuit();
    EXPECT_EQ(SavedCash("default"), 13);
}

TEST_F(Persistence, AnOverriddenUnreadableProfileIsReplacedByANewOne) {
    // The folder has to exist first, since opening a stream doesn't create one. The temporary
    // stream in the next line closes at the end of its statement, so the broken text is on disk
    // before Initialize reads it.
    fs::create_directories(file("test").parent_path());
    std::ofstream(file("test")) << "{broken";
    manager->overrideSelectedProfileId = true;
    manager->Initialize();
    EXPECT_TRUE(Logged("Override selected profile id with test id: test"));
    EXPECT_TRUE(Logged("NewUserData"));
    EXPECT_EQ(SavedCash("test"), 500);
    // The backup comes from saving the new profile, as only the broken main file was written by
    // hand.
    EXPECT_TRUE(fs::exists(file("test").string() + ".bak"));
}

TEST_F(Persistence, AProfileScrambledWithAnotherKeyIsKeptAsideBeforeANewOneIsSaved) {
    manager->useEncryption = true;
    const FileDataHandler otherKey(w.world.dataFolder(), manager->fileName, true, "zzzz");
    UserData record;
    record.Cash = 4242;
    ASSERT_TRUE(otherKey.Save(record, manager->defaultProfileId));
    const std::string id = manager->defaultProfileId;
    // Both files are copied to memory before Initialize, because saving the new profile overwrites
    // them. The kept copies are compared with these bytes.
    const std::string oldFile = Bytes(id);
    const std::string oldBackup = engine::ReadFile(file(id).string() + ".bak").value_or("");
    ASSERT_FALSE(oldFile.empty());

    manager->Initialize();
    EXPECT_TRUE(Logged("NewUserData"));
    EXPECT_NE(Bytes(id), oldFile) << "the new profile is saved";
    EXPECT_EQ(engine::ReadFile(file(id).string() + ".damaged").value_or(""), oldFile);
    EXPECT_EQ(engine::ReadFile(file(id).string() + ".bak.damaged").value_or(""), oldBackup);
    EXPECT_TRUE(Logged("could not be read; it was kept as "));
    // The old key still reads what was kept.
    const FileDataHandler reader(w.world.dataFolder(), manager->fileName + ".damaged", true,
                                 "zzzz");
    ASSERT_TRUE(reader.Load(id, false));
    EXPECT_EQ(reader.Load(id, false)->Cash, 4242);
}

TEST_F(Persistence, WithoutInitializeDataIfNullNothingIsMadeOrSaved) {
    // With this flag off, finding no data leaves the manager without a record, and a later save
    // has nothing to write and returns false.
    manager->initializeDataIfNull = false;
    manager->Initialize();
    EXPECT_TRUE(
        Logged("No data was found. A New Game needs to be started before data can be loaded."));
    EXPECT_FALSE(manager->SaveUserData());
    EXPECT_FALSE(fs::exists(w.world.dataFolder() / "default"));
}

TEST_F(Persistence, DisabledPersistenceReadsAndWritesNothing) {
    manager->disableDataPersistence = true;
    manager->Initialize();
    EXPECT_FALSE(manager->HasUserData());
    EXPECT_FALSE(manager->SaveUserData());
    // Long enough to pass one auto-save interval, so the timer is shown to respect the flag too.
    Play(61);
    EXPECT_FALSE(fs::exists(w.world.dataFolder() / "default"));
}

TEST_F(Persistence, AFailedAutoSaveIsNotReportedAsSaved) {
    manager->Initialize();
    // A folder where the temporary file goes makes every write fail.
    fs::create_directories(file("default").string() + ".new.tmp");
    Play(61);
    EXPECT_FALSE(Logged("Auto Saved Game"));
    EXPECT_TRUE(Logged("Error occured when trying to save data to file: "));
}

TEST_F(Persistence, HoldersInTheSceneGetTheRecordBeforeTheProfile) {
    // A scene object that takes part in loading and saving. On saving it writes 9 into a field
    // that the profile also writes, which shows whose value ends up in the file.
    struct Holder final : engine::Component, IDataPersistence {
        std::vector<std::string>* order = nullptr;
        void LoadData(const UserData&) override { order->push_back("holder"); }
        void SaveData(UserData& data) override { data.GarageOpenCount = 9; }
    };
    std::vector<std::string> order;
    auto& holder = engine::GameObject::Create("Holder").AddComponent<Holder>();
    // Must be set before Initialize, which calls LoadData and so uses the pointer.
    holder.order = &order;
    manager->Initialize();
    EXPECT_EQ(order, (std::vector<std::string>{"holder"}));
    UserInfo::Instance().garageOpenCount = 4;
    ASSERT_TRUE(manager->SaveUserData());
    EXPECT_NE(Bytes("default").find(R"("GarageOpenCount":4)"), std::string::npos)
        << "the profile, pulled last, wins";
}

TEST_F(Persistence, DeleteDataRemovesTheTestProfileOnly) {
    manager->overrideSelectedProfileId = true;
    manager->Initialize();
    const FileDataHandler handler(w.world.dataFolder(), manager->fileName, false);
    // A second profile beside the selected one, to show that DeleteData leaves its neighbours
    // alone.
    ASSERT_TRUE(handler.Save(UserData{}, std::string("other")));
    manager->DeleteData();
    EXPECT_TRUE(Logged("Deleted data"));
    EXPECT_FALSE(fs::exists(w.world.dataFolder() / "test"));
    EXPECT_TRUE(fs::exists(file("other")));
    // As a path this id would lead out of the profile's own folder. It has to be refused, so the
    // data folder must still be there afterwards.
    manager->testSelectedProfileId = "..";
    manager->DeleteData();
    EXPECT_TRUE(fs::exists(w.world.dataFolder()));
}

TEST_F(Persistence, TheFirstInstanceStaysForTheRun) {
    EXPECT_EQ(&DataPersistenceManager::Instance(), manager);
    auto& parent = engine::GameObject::Create("Parent");
    auto& second = engine::GameObject::Create("Second");
    // The parent is set before the component is added, so that waking has something to undo.
    second.transform().SetParent(&parent.transform());
    second.AddComponent<DataPersistenceManager>();
    EXPECT_EQ(second.transform().parent(), nullptr) << "unparented on waking";
    // The duplicate is gone after one step, while the first manager stays the instance.
    w.world.Step();
    EXPECT_EQ(&DataPersistenceManager::Instance(), manager);
    EXPECT_FALSE(engine::GameObject::Find("Second"));
}

// Uses a bare DataWorld without the fixture, whose SetUp would already have made a manager. The
// second call must return the same object and not make another.
TEST(PersistenceInstance, IsMadeWhenNoneExists) {
    DataWorld w;
    DataPersistenceManager& made = DataPersistenceManager::Instance();
    EXPECT_EQ(made.gameObject().name(), "DataPersistenceManager Auto-Generated");
    EXPECT_EQ(&DataPersistenceManager::Instance(), &made);
}

}  // namespace
