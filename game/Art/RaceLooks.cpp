/*
 * Dresses a hosted race from one callback that Install hands to GameScene: templates and materials
 * first, then the level's scenery, and last a HostedRaceLooks component on the level. That
 * component builds the camera and its manager, then listens for added entities, so a racer is
 * dressed as it joins and the player becomes the camera's target. The static methods keep no state
 * of their own; the count of entities and the camera references live in the component.
 */
#include "game/Art/RaceLooks.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "game/Art/BikeLivery.h"
#include "game/Art/BikeModel.h"
#include "game/Art/LevelDressing.h"
#include "game/Art/LooksMaterials.h"
#include "game/Art/RaceCameras.h"
#include "game/Art/RaceScreens.h"
#include "game/Art/RacerBike.h"
#include "game/Art/TrackScenery.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"
#include "game/Scripts/Core/VehicleCustomizeController.h"
#include "game/Scripts/Manager/DataManager.h"

namespace game {

engine::Camera& RaceLooks::MakeCamera(engine::GameObject& parent) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.transform().SetParent(&parent.transform());
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The race is heard from where it is seen.
    cameraObject.AddComponent<engine::AudioListener>();
    camera.SetFieldOfView(58.0f);
    camera.SetNearClipPlane(0.2f);
    camera.SetFarClipPlane(1200.0f);
    // The minimap's copy of the road is for the minimap's camera.
    camera.SetCullingMask(~(1 << LevelLayers::kMiniMap));
    return camera;
}

void RaceLooks::DressLevel(engine::GameObject& level, const std::string& resourcePath) {
    // A path that loads no template leaves the level as it is, with no scenery.
    if (const auto data = engine::Resources::Load<LevelTemplate>(resourcePath)) {
        // The qualified name is needed: a plain DressLevel would find this class's own member,
        // which takes a path.
        game::DressLevel(level, *data);
    }
}

bool RaceLooks::GameDataLoaded() {
    const DataManager* data = DataManager::Instance();
    return data != nullptr && data->isLoaded();
}

void RaceLooks::DressRacer(engine::GameObject& racer, int order,
                           const VOXA::CameraManager* cameras) {
    // A racer with a VehicleController never gets a bike.
    if (racer.GetComponent<VOXA::VehicleController>() != nullptr) {
        // The kit's own car is dressed already; it only needs the camera's marker points.
        if (cameras != nullptr) {
            RaceCameras::AddMarkers(racer, *cameras);
        }
        return;
    }
    // A second call for the same racer stops here, so neither bike nor markers are doubled.
    if (RacerBike::Of(racer) != nullptr) {
        return;
    }
    const auto& liveries = SampleLiveries();
    // Liveries repeat once they run out: with four of them, order 5 takes index 1. The list must
    // not be empty.
    RacerBike& bike =
        RacerBike::Attach(racer, liveries[static_cast<std::size_t>(order) % liveries.size()]);
    if (cameras != nullptr) {
        RaceCameras::AddMarkers(bike.gameObject(), *cameras);
    }
    // The spawner names the player's racer before the racer joins the race.
    auto* dressing = bike.GetComponent<Core::VehicleCustomizeController>();
    // Without the sheet data the bike keeps the sample livery from Attach, and a later call for
    // this racer returns above without dressing it.
    if (dressing != nullptr && GameDataLoaded()) {
        dressing->Init(!racer.CompareTag("Player"));
        MatchRiderSuit(bike.gameObject());
    }
}

void RaceLooks::Install() {
    GameScene::SetRaceDressing([](GameScene& screen, engine::GameObject& level) {
        ApplyOutdoorAtmosphere(engine::RenderSettings::current());
        RaceCameras::RegisterTemplates();
        RegisterLooksMaterials();
        RaceScreens::RegisterTemplates();
        if (const auto& row = screen.CurrentLevel()) {
            DressLevel(level, row->Prefab);
        }
        // Before the race is set up: the track hands its cameras to the camera manager and the
        // spawner its racers.
        level.AddComponent<HostedRaceLooks>();
    });
}

void HostedRaceLooks::Awake() {
    engine::Camera& camera = RaceLooks::MakeCamera(gameObject());
    camera_ = camera;
    cameras_ = RaceCameras::Build(gameObject(), camera);
    // Added last, so the handler finds both camera references set.
    VOXA::VOXAEvents::OnEntityAdded.AddListener(*this, &HostedRaceLooks::OnEntityAdded);
}

void HostedRaceLooks::OnDestroy() {
    // The event outlives the level, so it must not keep a listener on a destroyed component.
    VOXA::VOXAEvents::OnEntityAdded.RemoveListener(*this, &HostedRaceLooks::OnEntityAdded);
}

void HostedRaceLooks::OnEntityAdded(VOXA::VOXAEntity& entity) {
    // The count rises for each added entity, with or without a bike: a kit car followed by two
    // bikes gives the bikes orders 1 and 2.
    RaceLooks::DressRacer(entity.gameObject(), dressed_++, cameras_.get());
    if (entity.IsPlayer()) {
        if (VOXA::CameraManager* cameras = cameras_.get()) {
            cameras->SetTarget(&entity.transform());
        }
    }
}

// Points a copy's references at the copy's own objects; a new Ref field needs its line here too.
void HostedRaceLooks::RemapReferences(const engine::ObjectRemap& remap) {
    camera_ = remap.Remap(camera_);
    cameras_ = remap.Remap(cameras_);
}

}  // namespace game
