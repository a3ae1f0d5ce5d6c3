#pragma once
// The package's own trailer: a two-wheel box trailer on the physics engine with its connector
// (a trigger on the connector layer at the tow bar's end), a support leg and full brakes while
// parked. A car with a hitch point and the connector layer in its mask can tow it.
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Mek {

class CarController;
class TrailerController;

class TrailerTemplate {
public:
    // The physics layer of trailer connectors.
    static constexpr int kConnectorLayer = 12;

    // A parked trailer at a pose, awake and standing on its wheels and leg.
    static TrailerController& Spawn(const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
    // Gives a car a hitch point at `localHitch`, makes it see trailer connectors and gives it
    // a lighting (when it has none) for the trailer's lamps to follow.
    static void FitHitch(CarController& car, const engine::Vector3& localHitch);
};

}  // namespace Mek
