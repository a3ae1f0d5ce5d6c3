#include "game/Scenes/UpgradeScene/GarageStageLink.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"

namespace GarageStageLink {

namespace {
constexpr const char* kStagePath = "prefab/GarageManager";
}  // namespace

void SetupCameraMode(UpgradeBikeType /*stat*/) {}
void SetupSkinCamera() {}
void SetupRacerCamera() {}
void PostOnlyBike() {}
void PostOnlyRider() {}

bool StageExists() {
    return false;
}

void MakeStage() {
    if (const engine::GameObject* stage = engine::Resources::LoadTemplate(kStagePath)) {
        engine::Instantiate(*stage, static_cast<engine::Transform*>(nullptr));
    }
}

void InitTopBar(const std::string& /*title*/) {}
void PointIdleHint(engine::GameObject* /*target*/) {}

}  // namespace GarageStageLink
