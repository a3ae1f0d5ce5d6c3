// The kit save file: its exact text, scrambling and the retry with the other setting, the backup
// and the keeping of unreadable files, and what the save manager pushes into and pulls from the
// engine, the settings groups and the mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SerializationManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"

namespace {

using VOXA::AudioGroup;
using VOXA::SaveData;
using VOXA::SaveManager;
using VOXA::SerializationManager;

// Several tests put this prefix in front of "Load Error: " or the retry message when they count
// log lines, so they also check that the kit's coloured tag stands directly before the message.
constexpr const char* kTag = "[<color=#FF0000FF>VOXA</color>] ";

// A fresh record on the test world's defaults (quality "Medium", the 1920 x 1080 display, which
// is the third offered size of at least 720 lines).
constexpr const char* kFreshRecord = R"({
  "playerData": {
    "firstName": "Player",
    "lastName": "",
    "countryIndex": 0,
    "selectedVehicleID": "",
    "currency": 0,
    "xp": 0,
    "totalWins": 0,
    "totalRaces": 0,
    "totalDistance": 0
  },
  "gameSettingsData": {
    "qualityIndex": 1,
    "resolutionIndex": 2,
    "fullscreen": true,
    "vSyncCount": 0,
    "targetFPS": -1,
    "volumes": {
      "Master": 1.0,
      "Music": 0.7,
      "SFX": 1.0
    },
    "cameraPerspectiveIndex": 0,
    "speedUnit": 0,
    "distanceUnit": 0,
    "transmission": 0,
    "mobileInput": 0,
    "showNameplates": true,
    "vibrate": true,
    "showFPS": true
  },
  "bestLaps": {},
  "bestSessionPosition": {},
  "unlockedItems": []
})";

// A missing file gives the text "<no file>" instead of throwing, so a comparison with the expected
// content fails and prints a readable reason.
std::string ReadAll(const std::filesystem::path& path) {
    return engine::ReadFile(path).value_or("<no file>");
}

// The parent folders are made first because an ofstream does not create them. Binary mode keeps
// "\n" as it is on Windows, and opening the stream replaces any earlier content. The stream is a
// temporary that closes at the end of the statement, so the file is complete on disk before a test
// makes its manager.
void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Counts log lines, not occurrences: a line that holds the piece twice still adds one.
int Count(const test::LogCapture& log, const std::string& piece) {
    int count = 0;
    for (const test::LogLine& line : log.lines()) {
        count += line.text.find(piece) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Each test arranges the settings and often a file on disk, then makes a manager, which loads at
// once. Settings that affect loading must therefore be changed before MakeManager or Restart. What
// was loaded is read from the shared SaveData record, the hub's settings groups, the engine or the
// mixer, and what was saved is read back from disk.
class SaveFileTest : public ::testing::Test {
protected:
    // `general` refers to the hub's own settings object, so a value a test changes through it is
    // the value the manager reads.
    SaveFileTest() : hub(kit.UseCodeHub()), general(*hub.generalSettings) {
        // The mixer is registered under the same name that the audio settings are given on the
        // next line. The two names have to stay equal for the volume test to find its levels on
        // this mixer.
        engine::AudioSystem::Current().AddMixer(mixer);
        hub.audioSettings->mixer = "MainMixer";
    }

    // The persistent object the kit's start-up makes; its manager loads as it is created.
    SaveManager& MakeManager() {
        // The object's name is part of the log text: the test with the save system off expects it
        // in brackets before the message.
        engine::GameObject& object = engine::GameObject::Create("[VOXA Persistent] SaveManager");
        return object.AddComponent<SaveManager>();
    }
    // A later run: a new record, a new manager.
    SaveManager& Restart() {
        // The old manager is destroyed immediately, not at the end of a frame, so it is gone
        // before the new one is made. The hub's settings are not reset, which lets a test change
        // one between two runs.
        if (SaveManager* old = SaveManager::Instance()) {
            engine::DestroyImmediate(old->gameObject());
        }
        // This has to come before the new manager is made. Creation loads the file into the
        // record, so a later reset would throw the loaded values away. After it, a value that
        // differs from the defaults must have come from disk.
        SaveData::ResetInstance();
        return MakeManager();
    }

    // Tests write files here before a manager exists, so folder and name must match what the
    // manager builds from the settings. With another path the manager would find no file and the
    // load tests would see only defaults.
    std::filesystem::path SavePath() const {
        return kit.world.dataFolder() / "SaveData" / "Profiles" / "profile1";
    }
    // Scrambling is its own inverse, so the same call restores the text. It uses the key that is
    // set now, which gives readable text only if the key has not changed since the save.
    std::string Plain(const std::filesystem::path& path) const {
        return SerializationManager::EncryptDecrypt(ReadAll(path), general.saveEncryptionKey);
    }

    // The declaration order matters: `kit` is built first, `hub` comes from it and `general` from
    // `hub`. `mixer` is also ready before the constructor body registers it.
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    VOXA::VOXAGeneralSettings& general;
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Standard("MainMixer");
};

TEST_F(SaveFileTest, AFreshInstallHasTheDefaultsAndItsFirstSaveWritesTheExactRecord) {
    // Scrambling is off so that the bytes on disk can be compared with the plain record.
    general.encryptSaveData = false;
    SaveManager& manager = MakeManager();
    // Loading without a file only sets the defaults; nothing is written until Save is called.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    const SaveData& data = SaveData::Instance();
    EXPECT_EQ(data.playerData.firstName, "Player");
    EXPECT_EQ(data.gameSettingsData.volumes.at(AudioGroup::Master), 1.0f);
    EXPECT_EQ(data.gameSettingsData.volumes.at(AudioGroup::Music), 0.7f);
    EXPECT_EQ(data.gameSettingsData.volumes.at(AudioGroup::SFX), 1.0f);

    manager.Save();
    // The comparison covers the number format too. The float 0.7f is about 0.699999988 when
    // widened to double, yet the file must show 0.7. One Save writes both the file and an
    // identical backup.
    EXPECT_EQ(ReadAll(SavePath()), kFreshRecord);
    EXPECT_EQ(ReadAll(SerializationManager::BackupPath(SavePath())), kFreshRecord);
}

TEST_F(SaveFileTest, MapsAndListsKeepTheirShape) {
    // A local record is turned into text directly, so no manager, file or scrambling is involved.
    SaveData data;
    data.bestLaps["track_city_circuit"] = 61.25f;
    // A whole float must keep its fraction: 70.0f is written as 70.0, while the integer position 2
    // below is written as 2.
    data.bestLaps["track_harbour"] = 70.0f;
    data.bestSessionPosition["session_campaign"] = 2;
    data.unlockedItems = {"bike_a", "bike_c"};
    data.gameSettingsData.volumes[AudioGroup::UI] = 0.8f;
    const std::string text = engine::DumpIndented(ToJson(data));
    // The searched pieces span line breaks, so they fix indentation, order and commas as well as
    // values. The brace straight after "UI" also shows that a group without an entry, such as
    // Vehicle, is left out.
    EXPECT_NE(text.find("      \"SFX\": 1.0,\n      \"UI\": 0.8\n    },"), std::string::npos);
    EXPECT_NE(text.find("  \"bestLaps\": {\n    \"track_city_circuit\": 61.25,\n"
                        "    \"track_harbour\": 70.0\n  },"),
              std::string::npos);
    EXPECT_NE(text.find("  \"bestSessionPosition\": {\n    \"session_campaign\": 2\n  },"),
              std::string::npos);
    EXPECT_NE(text.find("  \"unlockedItems\": [\n    \"bike_a\",\n    \"bike_c\"\n  ]\n}"),
              std::string::npos);
}

TEST_F(SaveFileTest, AScrambledFileHasNoReadableTextAndReadsBack) {
    SaveManager& manager = MakeManager();
    SaveData::Instance().playerData.currency = 1250;
    SaveData::Instance().bestLaps["track_city_circuit"] = 58.5f;
    SaveData::Instance().unlockedItems.push_back("bike_b");
    // The encryption setting is not touched in this test, so the save is scrambled by default.
    manager.Save();

    const std::string raw = ReadAll(SavePath());
    ASSERT_FALSE(raw.empty());
    // The plain record starts with a brace and holds the word "currency", so the absence of both
    // shows that the text was changed. Unscrambling with the current key must bring the brace
    // back.
    EXPECT_NE(raw[0], '{');
    EXPECT_EQ(raw.find("currency"), std::string::npos);
    EXPECT_EQ(Plain(SavePath()).substr(0, 1), "{");

    // The capture starts after the save and covers only the second run. No load error there means
    // the first attempt succeeded, without the retry or the backup.
    test::LogCapture log;
    Restart();
    const SaveData& loaded = SaveData::Instance();
    EXPECT_EQ(loaded.playerData.currency, 1250);
    EXPECT_EQ(loaded.bestLaps.at("track_city_circuit"), 58.5f);
    EXPECT_EQ(loaded.unlockedItems, (std::vector<std::string>{"bike_b"}));
    EXPECT_EQ(Count(log, "Load Error"), 0);
}

TEST_F(SaveFileTest, AFileScrambledWithTheOtherSettingIsReadByOneRetry) {
    SaveManager& manager = MakeManager();
    SaveData::Instance().playerData.xp = 4200;
    manager.Save();  // scrambled

    // The file on disk is scrambled, but the next run expects plain text. The first attempt fails
    // and logs one error, then the retry with scrambling on succeeds and logs none. The message
    // names the setting of the retry, here True, not the one that failed.
    general.encryptSaveData = false;
    test::LogCapture log;
    SaveManager& plainReader = Restart();
    EXPECT_EQ(SaveData::Instance().playerData.xp, 4200);
    EXPECT_EQ(Count(log, std::string(kTag) + "Load Error: "), 1);
    EXPECT_EQ(Count(log, std::string(kTag) +
                             "Failed to decrypt load data! Retrying with decryption set to: True."),
              1);

    // A successful retry does not change the setting: the next save follows the setting and
    // replaces the scrambled file with a plain one.
    plainReader.Save();
    EXPECT_EQ(ReadAll(SavePath()).substr(0, 1), "{");
}

TEST_F(SaveFileTest, AFileThatReadsNeitherWayKeepsTheDefaultsAndIsKeptAside) {
    // The file is there before the manager is made, because the load happens on creation.
    WriteAll(SavePath(), "this is no save file");
    test::LogCapture log;
    SaveManager& manager = MakeManager();
    // Scrambling is on here, so the first attempt unscrambles the text and fails, and the retry
    // reads it as it is and fails too. That makes two errors but a single retry message, which
    // names False. No backup exists that could add further attempts.
    EXPECT_EQ(Count(log, std::string(kTag) + "Load Error: "), 2);
    EXPECT_EQ(Count(log, "Failed to decrypt load data! Retrying with decryption set to: False."),
              1);
    EXPECT_EQ(SaveData::Instance().playerData.firstName, "Player");

    // The unreadable content is already kept under the other name after the load, before anything
    // is saved. The save then writes a new record to the normal path and must leave the kept copy
    // alone.
    const auto damaged = SerializationManager::DamagedPath(SavePath());
    EXPECT_EQ(ReadAll(damaged), "this is no save file");
    manager.Save();
    EXPECT_EQ(ReadAll(damaged), "this is no save file");
    EXPECT_EQ(Plain(SavePath()).substr(0, 1), "{");
}

TEST_F(SaveFileTest, JsonOfTheWrongShapeIsAnErrorWithoutRetry) {
    general.encryptSaveData = false;
    // A list is valid JSON, so the text was decoded correctly and the other scrambling setting
    // could not help. The error is therefore logged once, with no retry.
    WriteAll(SavePath(), "[1, 2, 3]");
    test::LogCapture log;
    MakeManager();
    EXPECT_EQ(Count(log, std::string(kTag) + "Load Error: The save data is not a JSON object."), 1);
    EXPECT_EQ(Count(log, "Retrying"), 0);
}

TEST_F(SaveFileTest, ADamagedFileIsRecoveredFromTheBackup) {
    SaveManager& manager = MakeManager();
    SaveData::Instance().playerData.totalWins = 7;
    // This save also writes the backup, which still holds the 7 wins after the main file is
    // overwritten.
    manager.Save();
    // The text ends after a colon, so it is not valid JSON read either way, and only the backup
    // can supply the record.
    WriteAll(SavePath(), "{\"playerData\": ");  // cut off mid-write by something else

    test::LogCapture log;
    Restart();
    EXPECT_EQ(SaveData::Instance().playerData.totalWins, 7);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"Reading the backup save file"}));
}

TEST_F(SaveFileTest, MissingMembersKeepDefaultsAndVolumesAreClamped) {
    general.encryptSaveData = false;
    // Each bad value is handled alone and the rest of the file still counts. Music 3.0 is clamped
    // to 1 and SFX -1 to 0. The unknown group "Bass" is dropped and speed unit 9 falls back to
    // KMH, both with a warning. The lap time "fast" is not a number, so one of the two laps
    // remains.
    WriteAll(SavePath(), R"({"playerData": {"currency": 90},
        "gameSettingsData": {"volumes": {"Master": 0.2, "Music": 3.0, "SFX": -1, "UI": 0.5,
                                         "Bass": 0.4},
                             "speedUnit": 9},
        "bestLaps": {"track_a": 61.5, "track_b": "fast"}})");
    test::LogCapture log;
    MakeManager();
    const SaveData& data = SaveData::Instance();
    EXPECT_EQ(data.playerData.currency, 90);
    EXPECT_EQ(data.playerData.firstName, "Player");
    const auto& volumes = data.gameSettingsData.volumes;
    EXPECT_EQ(volumes.at(AudioGroup::Master), 0.2f);
    EXPECT_EQ(volumes.at(AudioGroup::Music), 1.0f);
    EXPECT_EQ(volumes.at(AudioGroup::SFX), 0.0f);
    EXPECT_EQ(volumes.at(AudioGroup::UI), 0.5f);
    // Vehicle is in neither the file nor the defaults, and loading must not invent an entry for
    // it.
    EXPECT_EQ(volumes.count(AudioGroup::Vehicle), 0u);
    EXPECT_EQ(data.gameSettingsData.speedUnit, VOXA::SpeedUnit::KMH);
    EXPECT_EQ(data.bestLaps.size(), 1u);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"Bass"}));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"speedUnit 9"}));
}

TEST_F(SaveFileTest, TheMasterVolumeIsSetToOneAtStartBeforeTheMixerIsSet) {
    general.encryptSaveData = false;
    WriteAll(SavePath(), R"({"gameSettingsData": {"volumes": {"Master": 0.2, "Music": 0.4,
                                                              "SFX": 0.6, "UI": 0.5}}})");
    MakeManager();
    // The stored value stays in the record after loading. Only the mixer step below uses 1 for the
    // master volume instead of 0.2.
    EXPECT_EQ(SaveData::Instance().gameSettingsData.volumes.at(AudioGroup::Master), 0.2f);
    // The mixer still has its own level of 0 dB here, because the stored volumes reach it only in
    // the first frame. The Step call below is therefore needed before the levels can be checked.
    EXPECT_EQ(mixer->GetFloat("music_volume"), 0.0f);  // not yet
    kit.world.Step();
    // Linear volumes in decibels on each group's parameter; the Vehicle group has no entry and
    // keeps the mixer's own level.
    const std::pair<const char*, float> expected[] = {{"master_volume", 0.0f},
                                                      {"music_volume", 20.0f * std::log10(0.4f)},
                                                      {"sfx_volume", 20.0f * std::log10(0.6f)},
                                                      {"ui_volume", 20.0f * std::log10(0.5f)},
                                                      {"vehicle_sfx_volume", 0.0f}};
    // Decibels are 20 times the base-10 logarithm of the linear volume: 0.4 gives about -7.96, 0.6
    // about -4.44 and 0.5 about -6.02. The master level of 0 dB stands for a linear 1, not for the
    // stored 0.2. A parameter the mixer does not have makes value() throw, which fails the test.
    for (const auto& [parameter, decibels] : expected) {
        EXPECT_NEAR(mixer->GetFloat(parameter).value(), decibels, 1e-4f) << parameter;
    }
}

TEST_F(SaveFileTest, SaveBeforeAnyLoadWritesNothing) {
    engine::GameObject& object = engine::GameObject::Create("Manager");
    // The object must be inactive before the component is added, since adding it to an active
    // object would load at once. A manager that has not loaded must not write, or it could replace
    // an existing file with defaults.
    object.SetActive(false);  // never awakened, so never loaded
    object.AddComponent<SaveManager>().Save();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveFileTest, WithTheSaveSystemOffNothingIsLoadedOrWritten) {
    general.enableSaveSystem = false;
    // A plain file is put in place first, so the test sees both directions: it must be neither
    // read nor rewritten. A save would have scrambled it and made a backup, and both are checked
    // at the end.
    WriteAll(SavePath(), kFreshRecord);
    test::LogCapture log;
    SaveManager& manager = MakeManager();
    manager.Save();
    EXPECT_TRUE(log.Has(engine::LogType::Log,
                        {"[[VOXA Persistent] SaveManager] Load aborted! The save system is not "
                         "enabled!"}));
    EXPECT_TRUE(log.Has(engine::LogType::Log, {"Save aborted! The save system is not enabled!"}));
    EXPECT_EQ(ReadAll(SavePath()), kFreshRecord);
    EXPECT_FALSE(std::filesystem::exists(SerializationManager::BackupPath(SavePath())));
}

TEST_F(SaveFileTest, PausingWritesTheFileAndResumingDoesNot) {
    MakeManager();
    kit.world.Step();
    kit.world.engine().SendApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    // The file is removed between the two calls. Otherwise the one written by the pause would
    // still be there and hide whether resuming writes as well.
    std::filesystem::remove(SavePath());
    kit.world.engine().SendApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveFileTest, QuittingWritesTheFileOnlyWhenTheSettingsSaySo) {
    MakeManager();
    kit.world.Step();
    // The setting is changed after the manager was made and again between the two quit calls. The
    // results differ, so it is read at the moment of quitting and not remembered from the start.
    general.saveOnApplicationQuit = false;
    kit.world.engine().SendApplicationQuit();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    general.saveOnApplicationQuit = true;
    kit.world.engine().SendApplicationQuit();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveFileTest, StoredPreferencesArePushedIntoTheSettingsAndPulledBackAtSave) {
    general.encryptSaveData = false;
    WriteAll(SavePath(), R"({"gameSettingsData": {"speedUnit": 1, "distanceUnit": 4,
        "transmission": 1, "mobileInput": 2, "showNameplates": false, "vibrate": false,
        "showFPS": false}})");
    SaveManager& manager = MakeManager();
    // The numbers in the file are enumerator values: speed unit 1 is MPH, distance unit 4 is
    // Miles, transmission 1 is Manual and mobile input 2 is Tilt. Loading copies them into the
    // separate settings groups, where the rest of the kit can read them.
    EXPECT_EQ(hub.UISettings().speedUnit, VOXA::SpeedUnit::MPH);
    EXPECT_EQ(hub.UISettings().distanceUnit, VOXA::DistanceUnit::Miles);
    EXPECT_FALSE(hub.UISettings().showNameplates);
    EXPECT_EQ(hub.VehicleSettings().transmissionType, VOXA::TransmissionType::Manual);
    EXPECT_EQ(hub.InputSettings().mobileControlType, VOXA::MobileControlType::Tilt);
    EXPECT_FALSE(hub.InputSettings().vibrate);
    EXPECT_FALSE(hub.GeneralSettings().enableFpsReader);

    // The changes are made in the settings groups and not in the record. They can reach the file
    // only if Save copies the settings back into the record before writing it.
    hub.UISettings().speedUnit = VOXA::SpeedUnit::KMH;
    hub.InputSettings().vibrate = true;
    manager.Save();
    const auto saved = engine::TryParse(ReadAll(SavePath()));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["gameSettingsData"]["speedUnit"], 0);
    // The distance unit was not changed, so the loaded 4 must survive the way into the settings
    // and back.
    EXPECT_EQ((*saved)["gameSettingsData"]["distanceUnit"], 4);
    EXPECT_EQ((*saved)["gameSettingsData"]["vibrate"], true);
}

TEST_F(SaveFileTest, StoredGraphicsAreAppliedAndTheResolutionIndexClamped) {
    general.encryptSaveData = false;
    WriteAll(SavePath(), R"({"gameSettingsData": {"qualityIndex": 2, "targetFPS": 30,
        "resolutionIndex": 99, "fullscreen": false, "vSyncCount": 2}})");
    MakeManager();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    // Index 99 is past the end of the offered sizes and is clamped to the last one, index 3, which
    // is 2560 x 1440 here. The record itself is corrected too, so a later save does not store 99
    // again.
    EXPECT_EQ(SaveData::Instance().gameSettingsData.resolutionIndex, 3);
    EXPECT_EQ(engine::Screen::width(), 2560);
    EXPECT_EQ(engine::Screen::height(), 1440);
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 2);
}

TEST_F(SaveFileTest, APhoneKeepsItsScreenAndADisplayWithoutLargeSizesToo) {
    general.encryptSaveData = false;
    WriteAll(SavePath(), R"({"gameSettingsData": {"resolutionIndex": 0, "vSyncCount": 3}})");
    // The platform is set before the manager is made, because the stored graphics are applied
    // while it loads.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    MakeManager();
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(SaveData::Instance().gameSettingsData.resolutionIndex, 0);

    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // The only size has 600 lines, fewer than the 720 needed, so the offered list is empty and
    // even index 0 is out of range. The stored vSync count of 3 is still applied, so an empty list
    // does not stop the other graphics settings.
    engine::Screen::SetResolutions({{800, 600, 60}});
    Restart();  // no offered size of 720 lines: nothing to index, the window stays
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 3);
}

TEST_F(SaveFileTest, TheSelectedVehicleIsLookedUpInTheCatalogue) {
    auto bike = std::make_shared<VOXA::VehicleDefinition>();
    bike->id.value = "bike_c";
    hub.contentSettings->vehicles = {bike};
    general.encryptSaveData = false;

    WriteAll(SavePath(), R"({"playerData": {"selectedVehicleID": "bike_c"}})");
    MakeManager();
    // The selection must be the very definition from the catalogue, found by its ID, not a copy.
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicle, bike);

    WriteAll(SavePath(), R"({"playerData": {"selectedVehicleID": "bike_z"}})");
    // runtimeData is static and still holds the first bike after a restart. An ID that is not in
    // the catalogue must therefore clear the selection, or the old vehicle would stay selected.
    Restart();
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicle, nullptr);
}

TEST_F(SaveFileTest, TheProfileAndItsCountryAreCopiedAtEverySave) {
    auto italy = std::make_shared<VOXA::CountryDefinition>();
    auto japan = std::make_shared<VOXA::CountryDefinition>();
    auto countries = std::make_shared<VOXA::CountrySettings>();
    // The stored country index is the position in this list, so Italy gives 1.
    countries->countries = {japan, italy};
    auto profile = std::make_shared<VOXA::ProfileDefinition>();
    profile->firstName = "Vale";
    profile->lastName = "Rossi";
    profile->nationality = italy;
    general.playerProfile = profile;
    general.countrySettings = countries;
    SaveManager& manager = MakeManager();
    manager.Save();
    EXPECT_EQ(SaveData::Instance().playerData.firstName, "Vale");
    EXPECT_EQ(SaveData::Instance().playerData.lastName, "Rossi");
    EXPECT_EQ(SaveData::Instance().playerData.countryIndex, 1);

    // This definition is made the same way as the two in the list but is a different object. It
    // must give -1, which shows that countries are matched by identity and that "not in the list"
    // has its own value.
    profile->nationality = std::make_shared<VOXA::CountryDefinition>();
    manager.Save();
    EXPECT_EQ(SaveData::Instance().playerData.countryIndex, -1);
}

TEST_F(SaveFileTest, DeletingTheFileKeepsTheRecordForTheNextSave) {
    SaveManager& manager = MakeManager();
    SaveData::Instance().playerData.currency = 300;
    manager.Save();
    // The backup has to go too, or the next start would recover the deleted record from it. The
    // record in memory is untouched, and the manager still counts as loaded, so the next Save
    // writes again.
    manager.DeleteSaveFile();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(std::filesystem::exists(SerializationManager::BackupPath(SavePath())));
    EXPECT_EQ(SaveData::Instance().playerData.currency, 300);
    manager.Save();
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveFileTest, AFileNameThatLeavesTheProfilesFolderIsRefused) {
    // Starting from SaveData/Profiles, the two steps up lead to the data folder itself, so the
    // file would land at "escape" there. The folder above is checked as well.
    general.saveFileName = "../../escape";
    test::LogCapture log;
    SaveManager& manager = MakeManager();
    manager.Save();
    EXPECT_TRUE(log.Has(engine::LogType::Error, {"is not a plain file name"}));
    EXPECT_FALSE(std::filesystem::exists(kit.world.dataFolder() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(kit.world.dataFolder().parent_path() / "escape"));
    // The backslash is refused along with the slash on every platform, although it separates
    // folders only on Windows.
    for (const char* name : {"", ".", "..", "a/b", "a\\b"}) {
        EXPECT_FALSE(SaveManager::IsPlainFileName(name)) << name;
    }
    EXPECT_TRUE(SaveManager::IsPlainFileName("profile1"));
}

TEST_F(SaveFileTest, TheScramblingKeyIsASettingAndOtherKeysCannotRead) {
    SaveManager& manager = MakeManager();
    SaveData::Instance().playerData.currency = 77;
    manager.Save();
    // The key changes after the save, so both the file and its backup on disk still use the old
    // one.
    general.saveEncryptionKey = "abcd123456";
    test::LogCapture log;
    Restart();
    EXPECT_EQ(SaveData::Instance().playerData.currency, 0);
    // Neither file yields a record, so the currency above is back at its default of 0 and not 77.
    EXPECT_EQ(Count(log, "Load Error: "), 4);  // the file and its backup, each both ways
}

TEST(SerializationManager, ScramblingIsItsOwnInverseAndKeepsEveryCharacter) {
    // The text holds a two-byte and a four-byte UTF-8 character, so the round trip shows that
    // characters outside ASCII survive scrambling as well.
    const std::string text = "{\"firstName\": \"Jos\xC3\xA9 \xF0\x9F\x8F\x8D\"}";
    const std::string key = "vxkt482019";
    const std::string scrambled = SerializationManager::EncryptDecrypt(text, key);
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(SerializationManager::EncryptDecrypt(scrambled, key), text);
    EXPECT_EQ(SerializationManager::EncryptDecrypt(text, ""), text);
}

TEST(SerializationManager, AnUnusableKeyFallsBackToTheBuiltInOne) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    test::LogCapture log;
    EXPECT_EQ(SerializationManager::UsableKey(""), "vxkt482019");
    // A key with a character outside ASCII is replaced by the built-in one. Each replacement logs
    // one line and the accepted key logs none, which gives the two lines counted below.
    EXPECT_EQ(SerializationManager::UsableKey("k\xC3\xA9y"), "vxkt482019");
    EXPECT_EQ(SerializationManager::UsableKey("abcd123456"), "abcd123456");
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(SerializationManager, AWriteThatFailsIsReportedAsFalse) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    const auto blocker = kit.world.dataFolder() / "file";
    // A regular file stands where a folder is needed, so nothing can be created below it. The
    // failure must come back as false with a logged error, not as an exception.
    WriteAll(blocker, "x");
    test::LogCapture log;
    EXPECT_FALSE(SerializationManager::Save(SaveData{}, blocker / "profile1", false, "k"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, {"Save Error: "}));
}

}  // namespace

namespace {

// The caller learns the main file's outcome; a backup that cannot be written is a warning.
TEST_F(SaveFileTest, SaveReportsTheMainFilesOutcomeAndABackupFailureIsAWarning) {
    general.encryptSaveData = false;
    SaveManager& manager = MakeManager();
    EXPECT_TRUE(manager.Save());

    SaveData::Instance().playerData.currency = 12;
    // A folder with the name of the backup's temporary file makes writing the backup fail while
    // the main file is still written. Save therefore returns true and logs only a warning.
    std::filesystem::create_directories(SerializationManager::BackupPath(SavePath()).string() +
                                        ".tmp");
    test::LogCapture log;
    EXPECT_TRUE(manager.Save());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"could not be written"}));
    // This check has to come before the main file is blocked below, because the same capture later
    // receives a "Save Error: " line.
    EXPECT_FALSE(log.Has(engine::LogType::Error, {"Save Error: "}));
    EXPECT_NE(ReadAll(SavePath()).find("\"currency\": 12"), std::string::npos);

    // Now the main file's temporary name is taken as well. The new content goes there first, so
    // the failed save with currency 13 leaves the earlier file with 12 complete.
    std::filesystem::create_directories(SavePath().string() + ".tmp");
    SaveData::Instance().playerData.currency = 13;
    EXPECT_FALSE(manager.Save());
    EXPECT_TRUE(log.Has(engine::LogType::Error, {"Save Error: "}));
    EXPECT_NE(ReadAll(SavePath()).find("\"currency\": 12"), std::string::npos) << "old file kept";
}

TEST_F(SaveFileTest, SaveWithoutALoadedFileOrWithTheSystemOffIsFalse) {
    engine::GameObject& object = engine::GameObject::Create("Manager");
    object.SetActive(false);
    // False also covers saves that were never attempted: here the inactive object's manager has
    // not loaded, and below the system is switched off. Callers cannot take false to mean a disk
    // error.
    EXPECT_FALSE(object.AddComponent<SaveManager>().Save());
    general.enableSaveSystem = false;
    EXPECT_FALSE(MakeManager().Save());
}

}  // namespace
