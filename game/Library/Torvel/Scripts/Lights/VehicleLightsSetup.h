#pragma once
// Gives a vehicle its lamps: a "Lights" child with the headlight (a soft lamp with a light
// source ahead of it), the brake and reverse lamps and the four turn signals, each a glass
// LightObject with its lit and broken materials and a shards burst, and the CarLighting on the
// root that switches them. Lamp positions are in the root's space.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Mek {

class CarLighting;

struct LampLayout {
    engine::Vector3 head{0.0f, 0.86f, 0.64f};
    engine::Vector3 tail{0.0f, 0.93f, -0.78f};
    engine::Vector3 reverse{0.0f, 0.87f, -0.76f};
    // The right-hand signals; the left ones mirror them.
    engine::Vector3 frontSignal{0.14f, 0.84f, 0.6f};
    engine::Vector3 rearSignal{0.11f, 0.9f, -0.74f};
};

class VehicleLightsSetup {
public:
    static CarLighting& Attach(engine::GameObject& vehicleRoot, const LampLayout& layout = {});
};

}  // namespace Mek
