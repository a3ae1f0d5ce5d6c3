#pragma once
// What the upgrade, customise and rider screens ask of the garage stage: its camera mode and
// visibility state, and making the stage when none exists.
#include <string>

#include "engine/core/GameObject.h"
#include "game/Data/Model/UpgradeBikeType.h"

namespace GarageStageLink {

// The stage's camera for a stat of the upgrade screen.
void SetupCameraMode(UpgradeBikeType stat);
// The stage's camera of the skin screen and of the rider screen.
void SetupSkinCamera();
void SetupRacerCamera();
// "UpdateGarageAnimState": the bike alone, or the rider alone.
void PostOnlyBike();
void PostOnlyRider();

bool StageExists();
// The stage from its resource "prefab/GarageManager", when registered.
void MakeStage();

}  // namespace GarageStageLink
