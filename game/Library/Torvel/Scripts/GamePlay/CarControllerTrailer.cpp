// The car's side of towing: noticing a trailer's connector and hitching or releasing it.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/TrailerController.h"

namespace Mek {

namespace {

bool InMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

}  // namespace

void CarController::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!InMask(TrailerConnectorMask, other.gameObject().layer()) || body == nullptr) {
        return;
    }
    CanConnectTrailer = true;
    NearestTrailer.Reset(body->gameObject().GetComponent<TrailerController>());
}

void CarController::OnTriggerExit(engine::Collider& other) {
    // A connected trailer keeps its connector in reach whatever the triggers say.
    if (ConnectedTrailer || !InMask(TrailerConnectorMask, other.gameObject().layer())) {
        return;
    }
    NearestTrailer.Reset();
    CanConnectTrailer = false;
}

void CarController::TryConnectDisconnectTrailer() {
    if (!ConnectedTrailer && !NearestTrailer) {
        return;
    }
    if (TrailerController* trailer = ConnectedTrailer.get()) {
        trailer->ConnectVehicle(nullptr);
        ConnectedTrailer.Reset();
    } else {
        ConnectedTrailer = NearestTrailer;
        ConnectedTrailer->ConnectVehicle(this);
    }
    ActionExtentions::SafeInvoke(OnConnectTrailer);
}

}  // namespace Mek
