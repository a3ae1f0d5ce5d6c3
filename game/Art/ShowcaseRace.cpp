#include "game/Art/ShowcaseRace.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "game/Art/BikeLivery.h"
#include "game/Art/BikeModel.h"
#include "game/Art/GameSounds.h"
#include "game/Art/KitScreens.h"
#include "game/Art/LevelDressing.h"
#include "game/Art/LooksMaterials.h"
#include "game/Art/RaceCameras.h"
#include "game/Art/RaceLooks.h"
#include "game/Art/RaceScreens.h"
#include "game/Art/RacerBike.h"
#include "game/Art/SampleCircuit.h"
#include "game/Art/ShowcaseHud.h"
#include "game/Art/ShowcaseReplay.h"
#include "game/Art/TrackScenery.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/RaceMusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/KitCar/KitCars.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceUIScreenManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"
#include "game/Scripts/Core/VehicleCustomizeController.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace game {
namespace {

using engine::GameObject;

// The round test circuit's road: wide enough for its two grid lanes with room either side.
constexpr float kCircuitRoadWidth = 14.0f;
constexpr int kCircuitPoints = 64;

// The centre line round the test circuit's route, from its start line in its direction.
CentreLine TestCircuitLine() {
    const float radius = VOXA::TestCircuitOptions{}.radius;
    std::vector<CentreLineControlPoint> points;
    for (int i = 0; i < kCircuitPoints; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(kCircuitPoints);
        points.push_back(
            {{radius * std::sin(angle), 0.0f, -radius * std::cos(angle)}, kCircuitRoadWidth});
    }
    return CentreLine::FromControlPoints(points, true, 2.0f);
}

// Renderers and scenery for the race's level.
void DressRaceLevel(GameObject& level, int number) {
    if (number == 0) {
        BuildCircuit(level, TestCircuitLine(), RoadProfile{});
        return;
    }
    RaceLooks::DressLevel(level, LevelLibrary::ResourcePath(number));
}

}  // namespace

ShowcaseRace& ShowcaseRace::Build(const ShowcaseOptions& options) {
    ApplyOutdoorAtmosphere(engine::RenderSettings::current());
    GameObject& root = engine::GameObject::Create("Showcase");
    auto& show = root.AddComponent<ShowcaseRace>();
    show.options_ = options;
    // Before the race begins, so the pre-race music follows its first state.
    root.AddComponent<VOXA::RaceMusicManager>();

    // The cameras stand before the race is set up, so that the track hands its trackside
    // cameras to the camera manager and the spawner its player.
    engine::Camera& camera = RaceLooks::MakeCamera(root);
    show.camera_ = camera;
    if (options.perspective >= 0) {
        VOXA::SaveData::Instance().gameSettingsData.cameraPerspectiveIndex = options.perspective;
    }
    RaceCameras::RegisterTemplates();
    show.cameras_ = RaceCameras::Build(root, camera);
    RegisterLooksMaterials();
    VOXA::VOXAEvents::OnEntityAdded.AddListener(show, &ShowcaseRace::OnEntityAdded);
    // The kit's race screens, there before the race is set up so that its start makes them.
    RaceScreens::RegisterTemplates();
    KitScreens::RegisterTemplates();
    GameObject& screens = engine::GameObject::Create("Race Screens");
    screens.transform().SetParent(&root.transform());
    screens.AddComponent<engine::EventSystem>();
    screens.AddComponent<engine::PointerInputModule>();
    screens.AddComponent<VOXA::UIManager>();
    screens.AddComponent<VOXA::ModalWindowManager>();
    screens.AddComponent<VOXA::RaceUIScreenManager>();

    VOXA::HeadlessRaceOptions race;
    race.level = std::max(0, options.level);
    race.mode = options.mode;
    race.drift = options.drift;
    race.laps = options.laps;
    race.opponents = options.opponents;
    race.seed = options.seed;
    race.playerRides = options.playerRides;
    race.ghost = options.ghost;
    race.vehicle = options.vehicle;
    race.session = options.session;
    if (options.playerRides) {
        if (VOXA::VOXACore* core = VOXA::VOXACore::Instance()) {
            // The player's transmission is the kit's vehicle setting (the pause menu's choice).
            core->VehicleSettings().transmissionType = options.manualGearbox
                                                           ? VOXA::TransmissionType::Manual
                                                           : VOXA::TransmissionType::Automatic;
        }
    }
    if (race.level > 0 &&
        engine::Resources::LoadTemplate(LevelLibrary::ResourcePath(race.level)) == nullptr) {
        engine::Log::Warning("Showcase: no level " + LevelLibrary::ResourcePath(race.level) +
                             "; racing the round test circuit");
        race.level = 0;
    }
    if (show.race_->Begin(race)) {
        show.level_ = race.level;
        if (GameObject* level = show.race_->LevelObject()) {
            DressRaceLevel(*level, race.level);
        }
    } else {
        engine::Log::Error("Showcase: the race could not be set up: " + show.race_->error());
    }
    // Before the camera follows one, so that the bikes carry their camera marker points.
    show.DressRacers();
    // The kit cars start on a mirror: the kit's planar reflection at the grid.
    const VOXA::Competitor* pole = show.race_->Player();
    if (options.vehicle == VOXA::kVehicleKitCar && pole != nullptr && show.camera_) {
        if (GameObject* level = show.race_->LevelObject()) {
            VOXA::KitCars::AddMirrorPad(*level, pole->transform(), *show.camera_);
        }
    }
    show.LoadGameData();

    int first = options.follow;
    if (first < 0) {
        const VOXA::Competitor* player = show.race_->Player();
        for (int i = 0; i < show.racerCount(); ++i) {
            first = show.racer(i) == player ? i : first;
        }
    }
    show.Follow(std::max(0, first));
    show.replay_ = ShowcaseReplay::Attach(show);
    return show;
}

VOXA::Competitor* ShowcaseRace::racer(int index) const {
    return index < 0 ? nullptr : race_->Racer(index);
}

void ShowcaseRace::Follow(int index) {
    const int count = static_cast<int>(race_->Racers().size());
    if (count == 0) {
        return;
    }
    followed_ = ((index % count) + count) % count;
    VOXA::Competitor* target = racer(followed_);
    if (VOXA::CameraManager* cameras = cameras_.get(); cameras && target) {
        cameras->SetTarget(&target->transform());
    }
}

void ShowcaseRace::DressRacers() {
    for (VOXA::Competitor* racer : race_->Racers()) {
        DressRacer(racer->gameObject());
    }
}

void ShowcaseRace::OnEntityAdded(VOXA::VOXAEntity& entity) {
    DressRacer(entity.gameObject());
}

void ShowcaseRace::DressRacer(GameObject& racer) {
    if (RacerBike::Of(racer) == nullptr &&
        racer.GetComponent<VOXA::VehicleController>() == nullptr) {
        ++dressed_;
    }
    RaceLooks::DressRacer(racer, dressed_ - 1, cameras_.get());
}

bool ShowcaseRace::GameDataLoaded() {
    return RaceLooks::GameDataLoaded();
}

void ShowcaseRace::LoadGameData() {
    if (DataManager::Instance() != nullptr) {
        dressedFromData_ = true;  // the game's own data: the bikes were dressed as they came
        return;
    }
    selectedSession_ = VOXA::VOXACore::runtimeData.SelectedSession;
    GameObject& holder = GameObject::CreateChild(gameObject(), "DataManager");
    dataLoad_ = holder.AddComponent<DataManager>().LoadData();
}

void ShowcaseRace::DressFromGameData() {
    dressedFromData_ = true;
    if (dataLoad_->IsFaulted() || !GameDataLoaded()) {
        engine::Log::Warning(
            "Showcase: the sheet data could not be loaded; the bikes keep their "
            "sample looks");
        return;
    }
    // The load preselects the campaign session for the menus; this race keeps its own.
    VOXA::VOXACore::runtimeData.SelectedSession = selectedSession_;
    // A profile that chose nothing rides what a new profile starts with.
    const DataManager& data = *DataManager::Instance();
    UserInfo& profile = UserInfo::Instance();
    if (profile.selectedBikeID == 0) {
        profile.selectedBikeID = data.InitialBikeID();
    }
    if (profile.riderPartInfo.selectedHelmetID == 0) {
        profile.riderPartInfo.selectedHelmetID = data.InitialHelmetID();
    }
    if (profile.riderPartInfo.selectedSuitID == 0) {
        profile.riderPartInfo.selectedSuitID = data.InitialSuitID();
    }
    for (VOXA::Competitor* racer : race_->Racers()) {
        if (RacerBike* bike = RacerBike::Of(racer->gameObject())) {
            if (auto* dressing = bike->GetComponent<Core::VehicleCustomizeController>()) {
                dressing->Init(!racer->IsPlayer());
                MatchRiderSuit(bike->gameObject());
            }
        }
    }
}

void ShowcaseRace::DressGhost() {
    VOXA::RecorderManager* recorders = VOXA::RecorderManager::Instance();
    const VOXA::GhostRecorder* recorder = recorders ? &recorders->GhostRecorder() : nullptr;
    GameObject* ghost = recorder ? recorder->Ghost() : nullptr;
    // Once the copy is made and switched off (a frame after it appears).
    if (ghost == nullptr || recorder->GhostRecord() == nullptr || RacerBike::Of(*ghost)) {
        return;
    }
    const auto& liveries = SampleLiveries();
    const VOXA::Competitor* player = race_->Player();
    std::size_t index = 0;
    for (int i = 0; i < racerCount(); ++i) {
        index = racer(i) == player ? static_cast<std::size_t>(i) : index;
    }
    RacerBike::Attach(*ghost, liveries[index % liveries.size()]);
    VOXA::Helpers::RaceHelper::ToggleGhostedMesh(*ghost, true);
}

void ShowcaseRace::OnDestroy() {
    VOXA::VOXAEvents::OnEntityAdded.RemoveListener(*this, &ShowcaseRace::OnEntityAdded);
    race_->End();
}

void ShowcaseRace::Update() {
    if (!dressedFromData_ && dataLoad_ && dataLoad_->IsCompleted()) {
        DressFromGameData();
    }
    using engine::Input;
    using engine::Key;
    // A rider's Escape is the pause input; South is the nitro, so Select follows instead.
    if (!options_.playerRides && Input::GetKeyDown(Key::Escape)) {
        engine::Application::Quit();
    }
    const engine::InputSystem* input = engine::Engine::Instance().GetSystem<engine::InputSystem>();
    engine::Gamepad* pad = input ? input->gamepad() : nullptr;
    const bool padNext = !options_.playerRides && pad &&
                         pad->button(engine::GamepadButton::South).wasPressedThisFrame;
    if (Input::GetKeyDown(Key::Tab) || padNext) {
        Follow(followed_ + 1);
    }
    for (int i = 0; i < std::min(racerCount(), 8); ++i) {
        if (Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Digit1) + i))) {
            Follow(i);
        }
    }
    // The racer followed is the camera's (its own keys step it too); a lost target (a
    // knocked-out racer) hands the camera to the next one.
    if (const VOXA::CameraManager* cameras = cameras_.get()) {
        const engine::Transform* target = cameras->Target();
        if (target == nullptr) {
            Follow(followed_);
        } else {
            for (int i = 0; i < racerCount(); ++i) {
                followed_ = racer(i) && &racer(i)->transform() == target ? i : followed_;
            }
        }
    }

    DressGhost();

    // Everyone across the line: the results stand a moment, then the grid again.
    const float now = engine::Time::time();
    const ShowcaseReplay* replay = replay_.get();
    if (replay != nullptr && replay->Watching()) {
        // The results stand for as long as the replay is watched.
        if (finishedAt_ >= 0.0f) {
            finishedAt_ = now;
        }
    } else if (race_->Begun() && race_->AllFinished()) {
        if (finishedAt_ < 0.0f) {
            finishedAt_ = now;
        } else if (now - finishedAt_ >= options_.restartDelay) {
            finishedAt_ = -1.0f;
            rumbled_ = false;
            ++restarts_;
            // The result popup of the race just run makes way for the next start.
            if (VOXA::IZebSceneManager* navigation = VOXA::GameServices::ZebSceneManager();
                navigation && navigation->IsCurrentPopup(VOXA::RaceUIScreenManager::kResultPopup)) {
                navigation->Close();
            }
            race_->Restart();
            Follow(followed_);
        }
    }

    // A short rumble as the lights go out.
    const VOXA::Competitor* followed = followedRacer();
    if (pad && followed && followed->IsRacing() && !rumbled_) {
        rumbled_ = true;
        rumbleUntil_ = now + 0.4f;
        pad->SetMotorSpeeds(0.35f, 0.6f);
    }
    if (pad && rumbleUntil_ > 0.0f && now >= rumbleUntil_) {
        rumbleUntil_ = -1.0f;
        pad->ResetHaptics();
    }
}

}  // namespace game
