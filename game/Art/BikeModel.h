#pragma once
// The generated motorbike and rider: low-poly meshes made in code, one object per moving part
// so that they can be animated (and later ragdolled) on their own:
//   <name>                 the bike's root, on the ground between the wheels, facing +Z
//     Body                 frame, engine, tank, fairing, seat, tail, exhaust
//     RearWheel            spins about X at the rear axle
//     Fork                 steers about its own (raked) Y axis at the steering head
//       FrontWheel
//     Rider                sits on the seat
//       Torso
//         Helmet
//       ArmL, ArmR, LegL, LegR
// Meshes are shared by every bike; the livery's materials colour them (see BikeLivery). The
// body and fork carry the kit's paint on their accent faces (MeshColorizer, paint slot 0) and
// the root the bike's dressing (VehicleCustomizeController: skin on body and fork, helmet and
// suit on the rider).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/Art/BikeLivery.h"

namespace game {

struct BikeDimensions {
    static constexpr float wheelRadius = 0.31f;
    static constexpr float wheelbase = 1.40f;
};

// A new bike (with its BikeRig) as a root of the active scene, or as a template when
// asTemplate is set.
engine::GameObject& BuildBike(const BikeLivery& livery, const std::string& name,
                              bool asTemplate = false);

// Gives an existing bike (one BuildBike made, or a copy of it) another livery.
void ApplyLivery(engine::GameObject& bike, const BikeLivery& livery);

// The rider's arms and legs take the suit the torso wears (the bike's dressing changes only the
// torso, the suit's main mesh).
void MatchRiderSuit(engine::GameObject& bike);

}  // namespace game
