#pragma once
// Counts the distance a vehicle covers in whole steps of 10 m, and adds every step of the
// vehicle the player drives to the kit save's total distance. Each vehicle implementation takes
// the odometer of its root object (adding one when missing) and binds it to itself; the
// component's enabled state is the vehicle's OdometerEnabled (replays switch it off).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace VOXA {

class IVehicle;
class PlayerVehicleInput;

class Odometer : public engine::Behaviour {
public:
    Odometer() = default;
    // A copy counts for no vehicle until its own vehicle binds it.
    Odometer(const Odometer& other)
        : engine::Behaviour(other), distance(other.distance), _threshold(other._threshold) {}
    Odometer& operator=(const Odometer&) = delete;

    // Metres counted so far.
    int Distance() const { return distance; }
    void SetDistance(int metres) { distance = metres; }

    void Initialize(IVehicle& vehicle);
    IVehicle* Vehicle() const { return _vehicle.get(); }

    // A vehicle's odometer switch and reading, as every vehicle implementation answers them
    // for the odometer it may or may not carry: off and 0 without one.
    static bool EnabledOf(const Odometer* odometer) {
        return odometer != nullptr && odometer->enabled();
    }
    static void SetEnabledOf(Odometer* odometer, bool enabled) {
        if (odometer != nullptr) {
            odometer->SetEnabled(enabled);
        }
    }
    static int ReadingOf(const Odometer* odometer) {
        return odometer != nullptr ? odometer->Distance() : 0;
    }

    void Start() override;
    void Update() override;

    int distance = 0;

private:
    engine::Ref<IVehicle> _vehicle;
    engine::Vector3 _lastPos{};
    int _threshold = 10;
    // The player's input, looked up again at most every kPlayerLookupSeconds while there is
    // none: a lookup searches the whole scene, and every racer's odometer asks every ten metres.
    static constexpr float kPlayerLookupSeconds = 10.0f;
    engine::Ref<PlayerVehicleInput> _player;
    float _nextPlayerLookup = 0.0f;
};

}  // namespace VOXA
