#pragma once
// Gives a vehicle its sound: a "Sound" child with the engine, wind, tyre, scrape and suspension
// emitters of the vehicle sound bank and a CarSFX wired to them. Silent until the bank's events
// are registered (headless runs and most tests never register them).
#include "engine/core/GameObject.h"

namespace Mek {

class CarSFX;

class VehicleSoundSetup {
public:
    static CarSFX& Attach(engine::GameObject& vehicleRoot);
};

}  // namespace Mek
