/*
 * Checks the settings hub: how it loads its nine groups, what it hands out when one is missing,
 * and which values the groups start with. Callers read a group through an accessor that returns
 * the assigned asset, or warns and returns a built-in fallback, so they always get a usable
 * reference. Some tests build the hub in code and unassign groups; others load it from the
 * packaged content or from files written for the test. The warnings go through the kit logger,
 * which itself reads the general group, and one test guards that loop.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Resources.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AICommonSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/DriftSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RecorderSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RepositionSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/SlipstreamSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VehicleHandlingData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"

namespace {

using VOXA::VOXACore;

// Counts the lines that contain the text, not its occurrences, so a line holding it twice still
// counts once.
int CountLines(const test::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const test::LogLine& line : log.lines()) {
        if (line.text.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

// Describes one settings group for the table below. The members are functions taking the hub,
// because each case runs on a new hub that does not exist yet when the table is built. Both
// getters return a base-class pointer, so groups of different types can be compared by address.
struct GroupCase {
    const char* label;
    std::function<void(VOXACore&)> unassign;
    std::function<const VOXA::DataAsset*(const VOXACore&)> read;
    std::function<const VOXA::DataAsset*(const VOXACore&)> fallback;
};

TEST(VOXACore, AnUnassignedGroupWarnsOnEveryReadAndGivesItsFallback) {
    // The label is not just for failure messages: it forms the start of the expected warning, so
    // it must match the hub's wording exactly.
    const GroupCase cases[] = {
        {"General Settings", [](VOXACore& c) { c.generalSettings = nullptr; },
         [](const VOXACore& c) { return &c.GeneralSettings(); },
         [](const VOXACore& c) { return c._fallbackGeneralSettings.get(); }},
        {"Scene Settings", [](VOXACore& c) { c.sceneSettings = nullptr; },
         [](const VOXACore& c) { return &c.SceneSettings(); },
         [](const VOXACore& c) { return c._fallbackSceneSettings.get(); }},
        {"Content Settings", [](VOXACore& c) { c.contentSettings = nullptr; },
         [](const VOXACore& c) { return &c.ContentSettings(); },
         [](const VOXACore& c) { return c._fallbackContentSettings.get(); }},
        {"Race Settings", [](VOXACore& c) { c.raceSettings = nullptr; },
         [](const VOXACore& c) { return &c.RaceSettings(); },
         [](const VOXACore& c) { return c._fallbackRaceSettings.get(); }},
        {"AI Settings", [](VOXACore& c) { c.aiSettings = nullptr; },
         [](const VOXACore& c) { return &c.AISettings(); },
         [](const VOXACore& c) { return c._fallbackAiSettings.get(); }},
        {"UI Settings", [](VOXACore& c) { c.uiSettings = nullptr; },
         [](const VOXACore& c) { return &c.UISettings(); },
         [](const VOXACore& c) { return c._fallbackUiSettings.get(); }},
        {"Audio Settings", [](VOXACore& c) { c.audioSettings = nullptr; },
         [](const VOXACore& c) { return &c.AudioSettings(); },
         [](const VOXACore& c) { return c._fallbackAudioSettings.get(); }},
        {"Input Settings", [](VOXACore& c) { c.inputSettings = nullptr; },
         [](const VOXACore& c) { return &c.InputSettings(); },
         [](const VOXACore& c) { return c._fallbackInputSettings.get(); }},
        {"Vehicle Physics Settings", [](VOXACore& c) { c.vehicleSettings = nullptr; },
         [](const VOXACore& c) { return &c.VehicleSettings(); },
         [](const VOXACore& c) { return c._fallbackVehicleSettings.get(); }},
    };
    for (const GroupCase& group : cases) {
        SCOPED_TRACE(group.label);
        // A new world and hub for each group keeps one case's missing group from adding warnings
        // to the next.
        testing_support::KitWorld kit;
        VOXACore& hub = kit.UseCodeHub();
        group.unassign(hub);
        // Capturing starts after the hub is set up and the group removed, so the two lines counted
        // below come from the two reads alone.
        test::LogCapture log;
        EXPECT_EQ(group.read(hub), group.fallback(hub));
        // The result is dropped on purpose. This second read shows that the warning repeats and
        // that the fallback is not quietly assigned to the group after the first read.
        group.read(hub);
        const std::string warning = std::string("[<color=#FF0000FF>VOXA</color>] ") + group.label +
                                    " not assigned! Using fallback settings.";
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(log.lines()[0].type, engine::LogType::Warning);
        EXPECT_EQ(log.lines()[0].text, warning);
        EXPECT_EQ(log.lines()[1].text, warning);
    }
}

TEST(VOXACore, AMissingGeneralGroupWarnsOnceThroughTheKitLogger) {
    testing_support::KitWorld kit;
    VOXACore& hub = kit.UseCodeHub();
    // Writing the warning makes the logger ask for enableLogs, which lives in the very group that
    // is missing. If that inner read went through the warning path again, one read would log
    // repeatedly or never end.
    hub.generalSettings = nullptr;
    test::LogCapture log;
    // The kit logger's own switch lives in the general group: reading it must not warn again.
    const VOXA::VOXAGeneralSettings& general = hub.GeneralSettings();
    EXPECT_TRUE(general.enableLogs);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(CountLines(log, "General Settings not assigned!"), 1);

    // The fallback now says logs are off, so the next read of the missing group adds no line and
    // the count stays at 1. The logger takes its switch from the fallback while the real group is
    // absent.
    hub._fallbackGeneralSettings->enableLogs = false;
    hub.GeneralSettings();
    EXPECT_EQ(log.lines().size(), 1u);  // the fallback's switch is honoured
}

TEST(VOXACore, WritingAnEmptyGroupKeepsTheCurrentOne) {
    testing_support::KitWorld kit;
    VOXACore& hub = kit.UseCodeHub();
    // Holds its own shared pointer to the group, so the comparison after the null write is with an
    // object that is certainly still alive.
    const auto race = hub.raceSettings;
    hub.SetRaceSettings(nullptr);
    EXPECT_EQ(hub.raceSettings, race);
    auto replacement = std::make_shared<VOXA::VOXARaceSettings>();
    hub.SetRaceSettings(replacement);
    // Compares addresses, not contents: the accessor must return the very object passed in,
    // neither a copy nor the fallback.
    EXPECT_EQ(&hub.RaceSettings(), replacement.get());
}

TEST(VOXACore, ThePackagedHubLoadsEveryGroupWithoutFallbacks) {
    testing_support::KitWorld kit;
    // The capture must exist before the first Instance call, because that call loads the hub and
    // any warning about a group file would be logged then.
    test::LogCapture log;
    VOXACore* hub = VOXACore::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->versionNumber, "2.0.0");
    // Checks the raw members before any accessor is used. An accessor would hide a missing group
    // behind its fallback.
    for (const bool assigned :
         {bool(hub->generalSettings), bool(hub->sceneSettings), bool(hub->contentSettings),
          bool(hub->raceSettings), bool(hub->aiSettings), bool(hub->uiSettings),
          bool(hub->audioSettings), bool(hub->inputSettings), bool(hub->vehicleSettings)}) {
        EXPECT_TRUE(assigned);
    }
    const VOXA::VOXAGeneralSettings& general = hub->GeneralSettings();
    EXPECT_NE(general.entitySet, nullptr);
    EXPECT_NE(general.cameraSettings, nullptr);
    EXPECT_NE(general.driftSettings, nullptr);
    EXPECT_NE(general.slipstreamSettings, nullptr);
    EXPECT_NE(general.repositionSettings, nullptr);
    EXPECT_NE(general.minimapSettings, nullptr);
    EXPECT_NE(general.recorderSettings, nullptr);
    EXPECT_NE(general.countrySettings, nullptr);
    EXPECT_NE(general.playerProfile, nullptr);
    // Asserted rather than expected, in line with the hub pointer above: a null here ends the test
    // at once.
    ASSERT_NE(general.playerXPCurve, nullptr);
    EXPECT_EQ(general.saveEncryptionKey, VOXA::VOXAGeneralSettings::kDefaultSaveEncryptionKey);
    EXPECT_EQ(hub->AISettings().difficulties.size(), 3u);
    EXPECT_EQ(hub->RaceSettings().raceTypes.size(), 2u);
    EXPECT_NE(hub->VehicleSettings().gripHandling, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.empty()) << log.lines().front().text;
    // One hub for the run.
    EXPECT_EQ(VOXACore::Instance(), hub);
}

// The authored files hold the constructor defaults wherever the project has no reason to differ.
TEST(VOXACore, ThePackagedGroupsHoldTheConstructorDefaults) {
    testing_support::KitWorld kit;
    const VOXACore& hub = *VOXACore::Instance();

    const VOXA::VOXAGeneralSettings& general = hub.GeneralSettings();
    // Built directly, without loading, so it holds just what the constructor sets and serves as
    // the baseline.
    const VOXA::VOXAGeneralSettings generalDefaults;
    EXPECT_EQ(general.saveFileName, generalDefaults.saveFileName);
    EXPECT_EQ(general.enableSaveSystem, generalDefaults.enableSaveSystem);
    EXPECT_EQ(general.encryptSaveData, generalDefaults.encryptSaveData);
    EXPECT_EQ(general.saveOnApplicationQuit, generalDefaults.saveOnApplicationQuit);
    // The one difference: the developer console ships in this build, opened with the ` key.
    EXPECT_TRUE(general.includeTerminalInBuild);
    EXPECT_EQ(general.terminal.path, "VOXA/Persistent/Terminal");
    EXPECT_EQ(general.enableFpsReader, generalDefaults.enableFpsReader);
    EXPECT_EQ(general.enableLogs, generalDefaults.enableLogs);
    // Curves are compared by their keys. This is stricter than sampling, since two curves can
    // agree at some points and differ between them.
    EXPECT_EQ(general.playerXPCurve->curve.keys(), VOXA::XPCurve{}.curve.keys());

    const VOXA::VOXASceneSettings sceneDefaults;
    // Compared with a written-out value, unlike the delay on the next line, so this check also
    // fails if the file and the default were both changed together.
    EXPECT_EQ(hub.SceneSettings().backgroundLoadingPriority, VOXA::LoadingPriority::High);
    EXPECT_EQ(hub.SceneSettings().loadCompleteDelay, sceneDefaults.loadCompleteDelay);

    const VOXA::VOXARaceSettings& race = hub.RaceSettings();
    const VOXA::VOXARaceSettings raceDefaults;
    EXPECT_EQ(race.checkpointHitSound, raceDefaults.checkpointHitSound);
    EXPECT_EQ(race.raceFinishSound, raceDefaults.raceFinishSound);
    EXPECT_EQ(race.raceDisqualifySound, raceDefaults.raceDisqualifySound);
    EXPECT_EQ(race.dnfTimerStartMode, raceDefaults.dnfTimerStartMode);
    EXPECT_EQ(race.dnfTimeLimit, raceDefaults.dnfTimeLimit);
    EXPECT_EQ(race.enableReplay, raceDefaults.enableReplay);
    EXPECT_EQ(race.rollingStartCountdownWait, raceDefaults.rollingStartCountdownWait);
    EXPECT_EQ(race.ghostDisqualifiedCompetitors, raceDefaults.ghostDisqualifiedCompetitors);
    EXPECT_EQ(race.skipPreRaceState, raceDefaults.skipPreRaceState);
    EXPECT_EQ(race.wrongwayTracking, raceDefaults.wrongwayTracking);

    const VOXA::VOXAUISettings& ui = hub.UISettings();
    const VOXA::VOXAUISettings uiDefaults;
    EXPECT_EQ(ui.raceTimerFormat, uiDefaults.raceTimerFormat);
    EXPECT_EQ(ui.realtimeGapTimerFormat, uiDefaults.realtimeGapTimerFormat);
    EXPECT_EQ(ui.speedUnit, uiDefaults.speedUnit);
    EXPECT_EQ(ui.distanceUnit, uiDefaults.distanceUnit);
    EXPECT_EQ(ui.raceBoardPositionFormat, uiDefaults.raceBoardPositionFormat);
    EXPECT_EQ(ui.raceBoardlapFormat, uiDefaults.raceBoardlapFormat);
    EXPECT_EQ(ui.showNameplates, uiDefaults.showNameplates);
    EXPECT_EQ(ui.showWaypointArrow, uiDefaults.showWaypointArrow);
    EXPECT_EQ(ui.playerMinimapBlip, uiDefaults.playerMinimapBlip);
    EXPECT_EQ(ui.opponentMinimapBlip, uiDefaults.opponentMinimapBlip);
    EXPECT_EQ(ui.dnfString, uiDefaults.dnfString);
    EXPECT_EQ(ui.currencyFormat, uiDefaults.currencyFormat);
    EXPECT_EQ(ui.buttonHoverSound, uiDefaults.buttonHoverSound);
    EXPECT_EQ(ui.buttonClickSound, uiDefaults.buttonClickSound);

    EXPECT_EQ(hub.AudioSettings().musicFadeDuration, VOXA::VOXAAudioSettings{}.musicFadeDuration);
    // The two input values are likewise spelled out here instead of being taken from a default
    // object.
    EXPECT_EQ(hub.InputSettings().mobileControlType, VOXA::MobileControlType::Touch);
    EXPECT_TRUE(hub.InputSettings().vibrate);

    const VOXA::VOXAVehicleSettings& vehicle = hub.VehicleSettings();
    const VOXA::VOXAVehicleSettings vehicleDefaults;
    EXPECT_EQ(vehicle.transmissionType, vehicleDefaults.transmissionType);
    EXPECT_EQ(vehicle.autoStartEngine, vehicleDefaults.autoStartEngine);
    EXPECT_EQ(vehicle.autoReverseManual, vehicleDefaults.autoReverseManual);
    EXPECT_EQ(vehicle.autoShiftWheelSlipThreshold, vehicleDefaults.autoShiftWheelSlipThreshold);
    const VOXA::VehicleHandlingData handlingDefaults;
    // The handling asset is reached through a pointer in the vehicle group and is a file reference
    // of its own, so its defaults need a separate baseline object.
    EXPECT_EQ(vehicle.gripHandling->steeringCurve.keys(), handlingDefaults.steeringCurve.keys());
    EXPECT_EQ(vehicle.gripHandling->sidewaysFriction.asymptoteSlip,
              handlingDefaults.sidewaysFriction.asymptoteSlip);

    // From here on the checks follow pointers held by the general and AI groups. The packaged hub
    // test covers that the general group's pointers used here are set.
    const VOXA::DriftSettings driftDefaults;
    EXPECT_EQ(general.driftSettings->pointsPerSecond, driftDefaults.pointsPerSecond);
    EXPECT_EQ(general.driftSettings->maxMultiplierValue, driftDefaults.maxMultiplierValue);
    EXPECT_EQ(general.slipstreamSettings->minSpeed, VOXA::SlipstreamSettings{}.minSpeed);
    EXPECT_EQ(general.repositionSettings->repositionOffset,
              VOXA::RepositionSettings{}.repositionOffset);
    // The mask is checked against the named constant for all layers, not against a default object.
    EXPECT_EQ(general.repositionSettings->safeCheckLayers, VOXA::kEveryLayer);
    EXPECT_EQ(general.recorderSettings->maxPlaybackSpeed,
              VOXA::RecorderSettings{}.maxPlaybackSpeed);
    EXPECT_EQ(general.minimapSettings->speedVsZoomCurve.keys(),
              VOXA::MinimapSettings{}.speedVsZoomCurve.keys());
    const VOXA::AICommonSettings commonDefaults;
    EXPECT_EQ(hub.AISettings().commonSettings->minMaxCautionAngle,
              commonDefaults.minMaxCautionAngle);
    EXPECT_EQ(hub.AISettings().commonSettings->maxReverseAttempts,
              commonDefaults.maxReverseAttempts);
}

// Pins the starting values themselves. The comparison with the packaged files cannot do that,
// because it would still pass if a default and its file changed together.
TEST(VOXACore, ConstructorDefaultsOfTheSmallerSettings) {
    const VOXA::AIBehaviourSettings behaviour;
    EXPECT_EQ(behaviour.targetApproachAction, VOXA::TargetApproachAction::None);
    // Values computed from a curve are compared with a small rounding tolerance, while the plainly
    // stored numbers below must match exactly.
    EXPECT_FLOAT_EQ(behaviour.lookAheadCurve.Evaluate(50.0f), 12.5f);
    EXPECT_EQ(behaviour.steerSensitivity, 0.5f);
    EXPECT_EQ(behaviour.speedOverride, -1.0f);
    EXPECT_EQ(behaviour.cautiousSpeedFactor, 0.1f);
    EXPECT_TRUE(behaviour.canRecover);

    const VOXA::CameraPerspective perspective;
    EXPECT_EQ(perspective.volume, 0.8f);
    EXPECT_EQ(perspective.lowPassFrequency, 5000.0f);

    const VOXA::MinimapSettings minimap;
    EXPECT_EQ(minimap.orthographicSize, 250.0f);
    // Samples the curve at 100, where it must give 300, more than the stored size of 250 checked
    // above.
    EXPECT_FLOAT_EQ(minimap.speedVsZoomCurve.Evaluate(100.0f), 300.0f);
    EXPECT_EQ(VOXA::MinimapBlip{}.scale, 15);
    EXPECT_EQ(VOXA::MinimapBlip{}.color, engine::Color::white);

    const VOXA::XPCurve xp;
    // The two end points fix the range: input 1 gives 0 and input 100 gives 100000.
    EXPECT_FLOAT_EQ(xp.curve.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(xp.curve.Evaluate(100.0f), 100000.0f);
    // The middle of 1 to 100 is 50.5, so at 50 a symmetric rise lies slightly under half of
    // 100000. The bound of 50001 leaves a little room for rounding.
    EXPECT_LT(xp.curve.Evaluate(50.0f), 50000.0f + 1.0f);  // an eased rise, flat at both ends

    const VOXA::VehicleHandlingData handling;
    // The curve falls from 40 at input 0 to 5 at input 200, so the result shrinks as the input
    // grows.
    EXPECT_FLOAT_EQ(handling.steeringCurve.Evaluate(0.0f), 40.0f);
    EXPECT_FLOAT_EQ(handling.steeringCurve.Evaluate(200.0f), 5.0f);
    EXPECT_EQ(handling.forwardFriction.extremumSlip, 0.4f);
    EXPECT_EQ(VOXACore{}.versionNumber, "2.0.0");
}

TEST(VOXACore, ABrokenGroupFileFallsBackWithTheWarning) {
    testing_support::KitWorld kit;
    const auto root = kit.world.dataFolder() / "content";
    std::filesystem::create_directories(root / "VOXA");
    // The hub file names just two groups: one whose file exists but cannot be parsed, and one
    // whose file is never written. The two failures must give different warnings.
    std::ofstream(root / "VOXA" / "VOXACore.json")
        << R"({"raceSettings": "VOXA/Broken.json", "uiSettings": "VOXA/Missing.json"})";
    std::ofstream(root / "VOXA" / "Broken.json") << "{ this is not json";
    // The root has to be changed before the first Instance call below, since that call reads the
    // hub file from whatever root is current.
    engine::Resources::SetContentRoot(root.string());
    test::LogCapture log;
    VOXACore* hub = VOXACore::Instance();
    // A bad group file must not bring down the whole hub. It still loads, and only the affected
    // members stay null.
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->raceSettings, nullptr);
    EXPECT_EQ(hub->uiSettings, nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"VOXA/Broken.json", "not a JSON object"}));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"VOXA/Missing.json", "not found"}));
    // The failure shows up twice: once while loading, with the file name, and again when the group
    // is read, with the usual fallback warning.
    EXPECT_EQ(&hub->RaceSettings(), hub->_fallbackRaceSettings.get());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"Race Settings not assigned!"}));
}

TEST(VOXACore, TheContentGroupDropsEmptyEntriesWhenEnabled) {
    VOXA::VOXAContentSettings content;
    // The one real entry sits between two nulls, so the clean-up must remove from both ends and
    // keep the middle. The track list holds only a null and must end up empty, not with one blank
    // slot.
    content.vehicles = {nullptr, std::make_shared<VOXA::VehicleDefinition>(), nullptr};
    content.tracks = {nullptr};
    // Called by hand because the group is a plain local object that was not loaded through the
    // asset database.
    content.OnEnable();
    EXPECT_EQ(content.vehicles.size(), 1u);
    EXPECT_TRUE(content.tracks.empty());
}

TEST(MinimapSettings, BlipNamesMatchIgnoringCaseAndAMissOnlyWarns) {
    testing_support::KitWorld kit;
    // Without a hub the logger would stay silent and the expected warning for the missing blip
    // would never appear.
    kit.UseCodeHub();
    VOXA::MinimapSettings minimap;
    // The name is needed because the settings asset is the speaker of the warning, and the
    // expected text carries "[Minimap]" after the tag.
    minimap.name = "Minimap";
    minimap.blips = {{"player", "", engine::Color::white, 15, 0}};
    test::LogCapture log;
    // The stored name is "player", so the match ignores case. The result points at the entry
    // inside the list and not at a copy, so it stays valid only while the list is not resized or
    // replaced.
    EXPECT_EQ(minimap.GetBlip("PLAYER"), &minimap.blips[0]);
    EXPECT_TRUE(log.empty());
    // A miss gives null, so callers have to check the result before using it; the warning is the
    // only other sign.
    EXPECT_EQ(minimap.GetBlip("ghost"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].type, engine::LogType::Warning);
    EXPECT_EQ(log.lines()[0].text,
              "[<color=#FF0000FF>VOXA</color>][Minimap] The blip \"ghost\" was not found! Please "
              "ensure that it exists in the blip list.");
}

}  // namespace
