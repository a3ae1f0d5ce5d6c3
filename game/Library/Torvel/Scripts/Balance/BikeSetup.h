#pragma once
// A bike's set-up as the files in content/bikes/ hold it: body mass and shape, the centre-of-
// mass markers, the controller's engine, gearbox, steering and bike tuning, and the two wheels
// with their suspension and friction curves. Missing members keep the defaults here; a file
// that cannot be read gives a clear log line and no set-up.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Vector.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "game/Library/Torvel/Scripts/Balance/BikeConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/EngineConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/GearboxConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/IWheelCollider.h"
#include "game/Library/Torvel/Scripts/GamePlay/SteerConfig.h"

namespace Mek {

struct WheelSetup {
    std::string Name = "Wheel";
    // Collider centre (full compression) in the bike's space.
    engine::Vector3 Position{};
    float Radius = 0.3f;
    float Mass = 10.0f;
    float DampingRate = 0.25f;
    float SuspensionDistance = 0.15f;
    float Spring = 20000.0f;
    float Damper = 2000.0f;
    float TargetPosition = 0.5f;
    engine::WheelFrictionCurve ForwardFriction{};
    engine::WheelFrictionCurve SidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float SteerPercent = 0.0f;
    bool DriveWheel = false;
    float MaxBrakeTorque = 500.0f;
    bool HandBrakeWheel = false;
    float BrakeSpeed = 2.0f;
};

struct BikeSetup {
    std::string Id;
    std::string VehicleName = "Bike";
    float Mass = 200.0f;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    // Principal moments of inertia (kg m^2) about the bike's right, up and forward axes.
    engine::Vector3 InertiaTensor{40.0f, 40.0f, 15.0f};
    engine::Vector3 CenterOfMass{0.0f, 0.5f, 0.0f};
    engine::Vector3 FrontComPosition{0.0f, 0.5f, 0.4f};
    engine::Vector3 RearComPosition{0.0f, 0.5f, -0.4f};
    // The body's collision box in the bike's space.
    engine::Vector3 BodyCenter{0.0f, 0.7f, 0.0f};
    engine::Vector3 BodySize{0.4f, 0.6f, 1.6f};
    bool StartEngineInAwake = true;
    float StartEngineDellay = 0.5f;
    EngineConfig Engine;
    GearboxConfig Gearbox;
    SteerConfig Steer;
    BikeConfig Bike;
    // Front first, then rear.
    std::vector<WheelSetup> Wheels;
};

void ReadFrom(const engine::Json& json, WheelSetup& wheel);
void ReadFrom(const engine::Json& json, engine::WheelFrictionCurve& curve);
void ReadFrom(const engine::Json& json, BikeSetup& setup);

// Reads content/bikes/<id>.json through the resources' content root; none (with a log line
// naming the file and the reason) when it is missing, broken or has no two wheels, and for an
// id that is not a plain name (letters, digits, '-', '_').
std::optional<BikeSetup> LoadBikeSetup(const std::string& id);
std::optional<BikeSetup> ParseBikeSetup(std::string_view text, const std::string& source);

// The ids of the bikes the game ships (the files in content/bikes/ other than surfaces).
const std::vector<std::string>& BikeIds();

}  // namespace Mek
