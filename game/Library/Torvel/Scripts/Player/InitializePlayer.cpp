/*
 * Holds a player-side part's link to one vehicle, with isInitialized_ telling the bound state from
 * the unbound one. Start falls back to TargetVehicle only when Initialize has not run yet, so an
 * earlier binding wins.
 */
#include "game/Library/Torvel/Scripts/Player/InitializePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Library/Torvel/Scripts/Demo/GameController.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"

namespace Mek {

Mek::GameController* InitializePlayer::GameController() {
    return Mek::GameController::Instance();
}

void InitializePlayer::Start() {
    if (isInitialized_) {
        return;
    }
    if (TargetVehicle) {
        Initialize(TargetVehicle.get());
    } else {
        gameObject().SetActive(false);
    }
}

bool InitializePlayer::Initialize(VehicleController* vehicle) {
    // Uninitialize is virtual, so rebinding runs a derived part's own release while the old
    // vehicle can still be read.
    if (isInitialized_) {
        Uninitialize();
    }
    gameObject().SetActive(true);
    vehicle_.Reset(vehicle);
    // A vehicle of another kind leaves car_ empty, yet the part still counts as bound.
    car_.Reset(dynamic_cast<CarController*>(vehicle));
    isInitialized_ = vehicle != nullptr;
    if (!isInitialized_) {
        engine::Log::Error("Error initialize player: Car is null");
    }
    return isInitialized_;
}

void InitializePlayer::Uninitialize() {
    vehicle_.Reset();
    car_.Reset();
    isInitialized_ = false;
    gameObject().SetActive(false);
}

}  // namespace Mek
