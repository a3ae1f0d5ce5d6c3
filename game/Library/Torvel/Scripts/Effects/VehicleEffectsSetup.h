#pragma once
// Gives a vehicle its effects: an "Effects" child holding the particle systems its CarVFX emits
// from (the grounds' "TyreSmoke", "Dust", "Sand" and "Gravel", the impact "Sparks" and
// "Debris", the "Exhaust", "Backfire" and "Nitrous" at the exhaust) and the hidden skid-trail
// template "SkidTrail" that the pool clones. The systems keep running with no emission of their
// own, so that the particles CarVFX emits one at a time move and fade.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Mek {

class CarVFX;

class VehicleEffectsSetup {
public:
    // exhaust: the end of the exhaust in the root's space; the flames leave it backwards.
    static CarVFX& Attach(engine::GameObject& vehicleRoot, const engine::Vector3& exhaust);
};

}  // namespace Mek
