/*
 * Measures the straight line from the last counted position and, once it exceeds the threshold,
 * adds one step to the vehicle's own reading and, for the player's vehicle, to the save.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"

namespace VOXA {

void Odometer::Initialize(IVehicle& vehicle) {
    _vehicle = engine::Ref<IVehicle>(&vehicle);
}

// Without this the first distance would be measured from the world origin.
void Odometer::Start() {
    _lastPos = transform().position();
}

void Odometer::Update() {
    const engine::Vector3 position = transform().position();
    const float travelled = engine::Vec3::Distance(_lastPos, position);
    // The last position is kept here, so short moves build up over frames until they pass 10 m.
    if (travelled <= static_cast<float>(_threshold)) {
        return;
    }
    // One step per frame at most: a teleport (respawn) counts as one step, not as the jump.
    distance += _threshold;
    if (!_player && engine::Time::time() >= _nextPlayerLookup) {
        _player = engine::Ref<PlayerVehicleInput>(PlayerVehicleInput::Instance());
        _nextPlayerLookup = engine::Time::time() + kPlayerLookupSeconds;
    }
    const PlayerVehicleInput* player = _player.get();
    IVehicle* mine = _vehicle.get();
    if (player != nullptr && mine != nullptr && player->Vehicle() == mine) {
        SaveData::Instance().playerData.totalDistance += _threshold;
    }
    // Restarts from where the vehicle is now: after a jump of 500 m the reading grows by 10 and
    // the rest is dropped.
    _lastPos = position;
}

}  // namespace VOXA
