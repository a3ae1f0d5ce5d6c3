#pragma once
// Settings of the kit's own vehicle: handling per mode, transmission, engine start and shifting,
// sounds, wheel and collision surfaces, the ghost material, the colour list and drivers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/VehicleEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

struct VehicleHandlingData;
struct ColorList;
struct WheelSurface;
struct CollisionSurface;

struct VOXAVehicleSettings : DataAsset {
    std::shared_ptr<VehicleHandlingData> gripHandling;
    std::shared_ptr<VehicleHandlingData> driftHandling;
    TransmissionType transmissionType = TransmissionType::Automatic;
    bool autoStartEngine = true;
    bool autoReverseManual = true;
    float autoShiftWheelSlipThreshold = 0.25f;
    // Sound clips by resource path; empty when none.
    std::string windSound;
    std::string nitroSound;
    std::vector<std::string> backfireSounds;
    std::shared_ptr<WheelSurface> fallbackWheelSurface;
    std::vector<std::shared_ptr<WheelSurface>> wheelSurfaces;
    std::shared_ptr<CollisionSurface> fallbackCollisionSurface;
    std::vector<std::shared_ptr<CollisionSurface>> collisionSurfaces;
    // The kit's own ghost material unless the settings name another.
    std::string ghostMaterial = "Materials/VOXA/Ghost";
    std::shared_ptr<ColorList> vehicleColorList;
    // Driver figure templates (each with a VehicleDriver) seated in the kit's own vehicles.
    std::vector<PrefabReference> vehicleDrivers;
};

void ReadFrom(const engine::Json& json, VOXAVehicleSettings& settings);

}  // namespace VOXA
