/*
 * Picks the bike the player rides and ties the player rig to it, and also handles scene restart
 * and time scale. Start and SetNextCar both end in UpdateSelectedCar, which makes a rig when there
 * is none and otherwise hands the same rig to the new bike. They share AllBikes, PlayerBike and
 * Player; a bike spawned later joins the rotation once UpdateSelectedCars runs again.
 */
#include "game/Library/Torvel/Scripts/Demo/GameController.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSFX.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"
#include "game/Library/Torvel/Scripts/Utils/SoundHelper.h"

namespace Mek {

void GameController::Start() {
    // The scene starts frozen. Any call to ChangeTimeScale lifts it, since its lowest result is
    // 0.1.
    engine::Time::SetTimeScale(0.0f);
    if (TimeScaleText) {
        TimeScaleText->gameObject().SetActive(false);
    }
    if (StartPositions.empty()) {
        for (engine::GameObject* spawn : engine::GameObject::FindGameObjectsWithTag("Respawn")) {
            StartPositions.emplace_back(&spawn->transform());
        }
    }
    // Must come before the emptiness test below, so that bikes already in the scene count and a
    // template is loaded only when there are none.
    UpdateSelectedCars();
    if (!PlayerBike && AllBikes.empty()) {
        // Takes the first listed vehicle that loads and has a BikeController, then stops, so at
        // most one bike is made.
        for (const std::string& path : B::gameSettings().AvailableVehicles) {
            const engine::GameObject* source = engine::Resources::LoadTemplate(path);
            if (source == nullptr || source->GetComponent<BikeController>() == nullptr) {
                continue;
            }
            engine::Transform* start = StartPositions.empty() ? nullptr : StartPositions[0].get();
            engine::GameObject& bike = engine::Instantiate(*source, start);
            // Under a start position, zeroed local values put the bike exactly on it; without one
            // they place it at the world origin.
            bike.transform().SetLocalPosition({});
            bike.transform().SetLocalEulerAngles({});
            AllBikes.emplace_back(bike.GetComponent<BikeController>());
            break;
        }
    }
    if (!PlayerBike && !AllBikes.empty()) {
        PlayerBike = AllBikes.front();
    }
    Player.Reset(UpdateSelectedCar(Player.get(), PlayerBike.get()));
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void GameController::RemapReferences(const engine::ObjectRemap& remap) {
    TimeScaleText = remap.Remap(TimeScaleText);
    for (auto& start : StartPositions) {
        start = remap.Remap(start);
    }
    for (auto& bike : AllBikes) {
        bike = remap.Remap(bike);
    }
    Player = remap.Remap(Player);
    PlayerBike = remap.Remap(PlayerBike);
}

// Drops null entries, then appends bikes not listed yet. The order of the others stays, so
// SetNextCar's cycle is not reshuffled, and a second call adds no duplicates.
void GameController::UpdateSelectedCars() {
    std::erase_if(AllBikes, [](const engine::Ref<BikeController>& bike) { return !bike; });
    for (BikeController* bike : engine::FindObjectsOfType<BikeController>()) {
        const bool listed = std::any_of(AllBikes.begin(), AllBikes.end(),
                                        [&](const auto& known) { return known.get() == bike; });
        if (!listed) {
            AllBikes.emplace_back(bike);
        }
    }
}

InitializePlayer* GameController::UpdateSelectedCar(InitializePlayer* player, BikeController* car) {
    if (player == nullptr) {
        PlayerController::RegisterDefaultTemplates();
        const engine::GameObject* source = engine::Resources::LoadTemplate(
            B::resourcesSettings().PlayerControllerPrefab_ForMobile);
        if (source == nullptr) {
            return nullptr;
        }
        player = engine::Instantiate(*source).GetComponent<InitializePlayer>();
        if (player == nullptr) {
            return nullptr;
        }
    }
    // The rig is held in a Ref across Initialize and returned through it, not through the raw
    // pointer. With a null car or a failed Initialize it is still returned, just not renamed, so
    // the caller can keep it for another bike.
    engine::Ref<InitializePlayer> rig(player);
    if (car != nullptr && player->Initialize(car)) {
        const std::string& name = car->gameObject().name();
        rig->gameObject().SetName("PlayerController_" + name);
        engine::Log::Info("Player for " + name + " is initialized");
    }
    return rig.get();
}

void GameController::SetNextCar() {
    if (AllBikes.empty()) {
        return;
    }
    // The fallback when the current bike is unset or not listed: index 1, or 0 with a single bike.
    // The early return above keeps the modulo from dividing by zero.
    std::size_t next = 1 % AllBikes.size();
    if (PlayerBike) {
        // Has to happen before PlayerBike changes, while it still refers to the bike being left.
        if (auto* sound = PlayerBike->GetComponent<VehicleSFX>()) {
            sound->RemoveEventListiner();
        }
        const auto current = std::find_if(AllBikes.begin(), AllBikes.end(), [&](const auto& b) {
            return b.get() == PlayerBike.get();
        });
        if (current != AllBikes.end()) {
            // Wraps at the end: with three bikes, index 2 is followed by 0.
            next = (static_cast<std::size_t>(current - AllBikes.begin()) + 1) % AllBikes.size();
        }
    }
    PlayerBike = AllBikes[next];
    Player.Reset(UpdateSelectedCar(Player.get(), PlayerBike.get()));
}

void GameController::RestartScene() {
    if (const engine::Scene* scene = engine::SceneManager::GetActiveScene()) {
        engine::SceneManager::LoadScene(scene->name());
    }
}

void GameController::ChangeTimeScale(float delta) {
    // From 1.9 a step of 0.25 is held at 2; from a frozen 0 even a negative step gives 0.1.
    const float scale = std::clamp(engine::Time::timeScale() + delta, 0.1f, 2.0f);
    engine::Time::SetTimeScale(scale);
    if (TimeScaleText) {
        TimeScaleText->gameObject().SetActive(scale != 1.0f);
        char text[32];
        std::snprintf(text, sizeof text, "Time scale: %g", static_cast<double>(scale));
        TimeScaleText->SetText(text);
    }
    SoundHelper::ChangeSoundTimeScale(scale);
}

}  // namespace Mek
