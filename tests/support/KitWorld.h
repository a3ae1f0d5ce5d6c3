#pragma once
// A running engine for racing-kit tests (game_tests, which defines BIKERACE_CONTENT_DIR): the
// kit's content root is the repository's content/,
// the persistent data folder is the world's temporary folder, and every piece of kit state that
// lives for the run (assets, the settings hub, the save record, the hooks, the race selection,
// the events' listeners, the engine's screen and quality values) starts fresh and is cleared
// again at the end.
//   KitWorld kit;                 // the packaged settings hub loads on first use
//   auto& hub = kit.UseCodeHub(); // or a hub made in code, every group at its defaults
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "support/TestWorld.h"

namespace testing_support {

class KitWorld {
public:
    KitWorld() {
        ResetKitState();
        engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
        engine::Application::SetPersistentDataPath(world.dataFolder());
    }
    // Listeners go first (they may point into the test), then the world's objects (whose
    // teardown still reads the hub), then the kit's state.
    ~KitWorld() {
        RemoveEventListeners();
        worldHolder_.reset();
        ResetKitState();
    }
    KitWorld(const KitWorld&) = delete;
    KitWorld& operator=(const KitWorld&) = delete;

    // A hub made in code: the nine groups assigned with their defaults and an entity set.
    VOXA::VOXACore& UseCodeHub() {
        auto hub = std::make_shared<VOXA::VOXACore>();
        hub->generalSettings = std::make_shared<VOXA::VOXAGeneralSettings>();
        hub->generalSettings->entitySet = std::make_shared<VOXA::EntityRuntimeSet>();
        hub->sceneSettings = std::make_shared<VOXA::VOXASceneSettings>();
        hub->contentSettings = std::make_shared<VOXA::VOXAContentSettings>();
        hub->raceSettings = std::make_shared<VOXA::VOXARaceSettings>();
        hub->aiSettings = std::make_shared<VOXA::VOXAAISettings>();
        hub->uiSettings = std::make_shared<VOXA::VOXAUISettings>();
        hub->audioSettings = std::make_shared<VOXA::VOXAAudioSettings>();
        hub->inputSettings = std::make_shared<VOXA::VOXAInputSettings>();
        hub->vehicleSettings = std::make_shared<VOXA::VOXAVehicleSettings>();
        VOXA::VOXACore::SetInstance(hub);
        return *hub;
    }

    static void ResetKitState() {
        VOXA::KitAssets::Clear();
        VOXA::VOXACore::SetInstance(nullptr);
        VOXA::VOXACore::runtimeData = {};
        VOXA::SaveData::ResetInstance();
        VOXA::GameServices::Uninstall();
        engine::QualitySettings::ResetToDefaults();
        engine::Screen::ResetToDefaults();
        engine::Application::ResetToDefaults();
        RemoveEventListeners();
    }

    static void RemoveEventListeners() {
        using E = VOXA::VOXAEvents;
        E::OnEntityAdded.RemoveAllListeners();
        E::OnEntityRemoved.RemoveAllListeners();
        E::OnRaceInitialized.RemoveAllListeners();
        E::OnRaceDeInitialized.RemoveAllListeners();
        E::OnRaceStateChanged.RemoveAllListeners();
        E::OnRaceRestart.RemoveAllListeners();
        E::OnLapCompleted.RemoveAllListeners();
        E::OnCompetitorStarted.RemoveAllListeners();
        E::OnCompetitorFinished.RemoveAllListeners();
        E::OnCompetitorStateChanged.RemoveAllListeners();
        E::OnRacePositionsChanged.RemoveAllListeners();
        E::OnPositionGained.RemoveAllListeners();
        E::OnPositionLost.RemoveAllListeners();
        E::OnHitCheckpoint.RemoveAllListeners();
        E::OnHitSector.RemoveAllListeners();
        E::OnHitSpeedtrap.RemoveAllListeners();
        E::OnTimerExtended.RemoveAllListeners();
        E::OnScoreAdded.RemoveAllListeners();
        E::OnSetNewBestLapTime.RemoveAllListeners();
        E::OnWrongwayStart.RemoveAllListeners();
        E::OnWrongwayStop.RemoveAllListeners();
        E::OnDnfTimerStart.RemoveAllListeners();
        E::OnDnfTimerStop.RemoveAllListeners();
        E::OnDriftStart.RemoveAllListeners();
        E::OnDriftPointMultiplierReached.RemoveAllListeners();
        E::OnDriftComplete.RemoveAllListeners();
        E::OnDriftFail.RemoveAllListeners();
        E::OnDriftEnd.RemoveAllListeners();
        E::OnDriftMessage.RemoveAllListeners();
        E::OnCameraPerspectiveChanged.RemoveAllListeners();
        E::OnCameraTargetChanged.RemoveAllListeners();
        E::OnGamePaused.RemoveAllListeners();
        E::OnGameUnpaused.RemoveAllListeners();
        E::OnBeforeSceneLoad.RemoveAllListeners();
        E::OnAfterSceneLoad.RemoveAllListeners();
        E::OnMusicPlay.RemoveAllListeners();
        E::OnInputDeviceChanged.RemoveAllListeners();
        E::OnReplayStart.RemoveAllListeners();
        E::OnReplayStop.RemoveAllListeners();
        E::OnVehicleCrash.RemoveAllListeners();
        using I = VOXA::InputManager;
        I::ThrottleEvent.RemoveAllListeners();
        I::SteerEvent.RemoveAllListeners();
        I::BrakeEvent.RemoveAllListeners();
        I::HandBrakeEvent.RemoveAllListeners();
        I::BoostEvent.RemoveAllListeners();
        I::ShiftUpEvent.RemoveAllListeners();
        I::ShiftDownEvent.RemoveAllListeners();
        I::HornStartEvent.RemoveAllListeners();
        I::HornCancelEvent.RemoveAllListeners();
        I::RepositionStartEvent.RemoveAllListeners();
        I::RepositionCancelEvent.RemoveAllListeners();
        I::RepositionPerformedEvent.RemoveAllListeners();
        I::HeadlightEvent.RemoveAllListeners();
        I::EngineToggleEvent.RemoveAllListeners();
        I::ChangeCameraPerspectiveEvent.RemoveAllListeners();
        I::ChangeCameraTargetEvent.RemoveAllListeners();
        I::CameraLookEvent.RemoveAllListeners();
        I::CameraLookBackEvent.RemoveAllListeners();
        I::PauseEvent.RemoveAllListeners();
        I::MenuBackEvent.RemoveAllListeners();
        I::TabChangedEvent.RemoveAllListeners();
        I::OnClickEvent.RemoveAllListeners();
    }

private:
    std::unique_ptr<TestWorld> worldHolder_ = std::make_unique<TestWorld>();

public:
    TestWorld& world = *worldHolder_;
};

}  // namespace testing_support
