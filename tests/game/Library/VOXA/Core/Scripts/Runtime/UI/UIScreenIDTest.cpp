// Screen ids in the kit's files: an id names its template, and the UI settings name their
// screens by asset path, keeping none when a screen is not named.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "support/KitWorld.h"

namespace {

TEST(UIScreenIDFile, NamesItsTemplate) {
    testing_support::KitWorld kit;
    VOXA::UIScreenID id;
    VOXA::ReadFrom(*engine::TryParse(R"({"name": "Pause", "screenPrefab": "VOXA/UI/Pause"})"), id);
    EXPECT_EQ(id.name, "Pause");
    EXPECT_EQ(id.screenPrefab.path, "VOXA/UI/Pause");
    // The file names neither field, so both keep their defaults: a screen takes UI input and is
    // not persistent.
    EXPECT_EQ(id.onOpenInputMode, VOXA::InputMode::UI);
    EXPECT_FALSE(id.isPersistentScreen);
}

TEST(UIScreenIDFile, ReadsItsMobileTemplateInputModeAndPersistenceAndRefusesAnUnknownMode) {
    testing_support::KitWorld kit;
    VOXA::UIScreenID id;
    VOXA::ReadFrom(*engine::TryParse(R"({"screenPrefabMobile": "VOXA/UI/RaceMobile",
                                           "onOpenInputMode": 1, "isPersistentScreen": true})"),
                   id);
    EXPECT_EQ(id.screenPrefabMobile.path, "VOXA/UI/RaceMobile");
    EXPECT_EQ(id.onOpenInputMode, VOXA::InputMode::Gameplay);
    EXPECT_TRUE(id.isPersistentScreen);
    // Read into the same id, which already holds Gameplay. Since the default is UI, this tells
    // keeping the last value apart from falling back to the default: 9 is refused and Gameplay
    // stays.
    VOXA::ReadFrom(*engine::TryParse(R"({"onOpenInputMode": 9})"), id);
    EXPECT_EQ(id.onOpenInputMode, VOXA::InputMode::Gameplay) << "an unknown mode keeps the last";
}

TEST(UIScreenIDFile, ThePackagedRaceScreensOpenInTheirModes) {
    testing_support::KitWorld kit;
    const VOXA::VOXAUISettings& ui = VOXA::VOXACore::Instance()->UISettings();
    // All three must be there before they are dereferenced below.
    ASSERT_TRUE(ui.preRaceScreen && ui.raceScreen && ui.postRaceScreen);
    EXPECT_EQ(ui.preRaceScreen->screenPrefab.path, "VOXA/UI/PreRaceScreen");
    EXPECT_EQ(ui.raceScreen->onOpenInputMode, VOXA::InputMode::Gameplay)
        << "the race screen leaves the bike to the rider";
    EXPECT_EQ(ui.postRaceScreen->screenPrefab.path, "VOXA/UI/PostRaceScreen");
}

TEST(UISettingsScreens, AreReadByPathAndStayEmptyWhenNotNamed) {
    testing_support::KitWorld kit;
    auto pause = std::make_shared<VOXA::UIScreenID>();
    // The asset is filed under its path before the settings are read, because reading turns the
    // path into the object filed there.
    VOXA::KitAssets::Add("VOXA/UI/PauseScreen.json", pause);
    auto replay = std::make_shared<VOXA::UIScreenID>();
    VOXA::KitAssets::Add("VOXA/UI/ReplayScreen.json", replay);

    VOXA::VOXAUISettings settings;
    // The odd spelling of replayScreeen is the key the reader expects, the same as the field's
    // name, and must be kept in files. An explicit null and a key left out are both covered.
    VOXA::ReadFrom(*engine::TryParse(R"({"pauseScreen": "VOXA/UI/PauseScreen.json",
                                           "replayScreeen": "VOXA/UI/ReplayScreen.json",
                                           "raceScreen": null})"),
                   settings);

    // Compares pointers: the settings share the very asset that was added, not an equal copy.
    EXPECT_EQ(settings.pauseScreen, pause);
    EXPECT_EQ(settings.replayScreeen, replay);
    // Named as null here, while the next two are not mentioned at all. All three end up empty.
    EXPECT_EQ(settings.raceScreen, nullptr);
    EXPECT_EQ(settings.preRaceScreen, nullptr);
    EXPECT_EQ(settings.postRaceScreen, nullptr);
}

}  // namespace
