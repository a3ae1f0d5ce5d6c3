/*
 * Start instantiates a randomly picked driver prefab and has it placed at seat index 0, giving up
 * at the first requirement that is not met. The new driver is remembered so that
 * ToggleDriverVisibility can show or hide it later.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDriverPlacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDriver.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleSeat.h"

namespace VOXA {

void VehicleDriverPlacer::Start() {
    engine::GameObject& vehicle = gameObject();
    if (vehicle.GetComponentsInChildren<VehicleSeat>(true).empty()) {
        Logger::Log(*this, "A driver cannot be created because this vehicle has no seats!");
        return;
    }
    // A driver already present is left alone and no second one is made.
    if (vehicle.GetComponentInChildren<VehicleDriver>(true) != nullptr) {
        return;
    }
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    const auto& drivers = core->VehicleSettings().vehicleDrivers;
    if (drivers.empty()) {
        return;
    }
    // The pick is used directly as an index, so this relies on Range leaving out its upper bound:
    // three drivers give 0, 1 or 2.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(drivers.size()));
    const engine::GameObject* prefab = drivers[static_cast<std::size_t>(pick)].Get();
    if (prefab == nullptr) {
        return;
    }
    engine::GameObject& copy = engine::Instantiate(*prefab);
    VehicleDriver* driver = copy.GetComponent<VehicleDriver>();
    if (driver == nullptr) {
        return;
    }
    _driver = *driver;
    driver->PlaceInVehicle(&vehicle, 0);
}

// Acts on the driver made by Start and does nothing if there is none.
void VehicleDriverPlacer::ToggleDriverVisibility(bool visible) {
    if (VehicleDriver* driver = _driver.get()) {
        driver->gameObject().SetActive(visible);
    }
}

}  // namespace VOXA
