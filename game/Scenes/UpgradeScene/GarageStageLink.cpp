/*
 * Turns requests from the garage-related screens into two kinds of message: camera modes go to
 * GarageCamController, and visibility states are posted as notifications. The screens need no
 * pointer to the stage, and no state is kept here. Whether a stage is there is a separate
 * question, asked through StageExists and met by MakeStage.
 */
#include "game/Scenes/UpgradeScene/GarageStageLink.h"

#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scenes/GarageManager/GarageManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace GarageStageLink {

namespace {

using Mode = GarageCamController::CameraMode;
using State = GarageAnimController::GarageState;

void Camera(Mode mode) {
    // A stage whose bike has not arrived yet keeps the mode and applies it when it does.
    GarageCamController::Request(mode);
}

void PostState(State state) {
    NotificationCenter::Instance().Post(NT::UpdateGarageAnimState, {{"state", state}});
}

}  // namespace

void SetupCameraMode(UpgradeBikeType stat) {
    // The switch has no default, so a value outside these four leaves the camera mode unchanged.
    switch (stat) {
        case UpgradeBikeType::MaxSpeed:
            Camera(Mode::UpgradeSpeed);
            return;
        case UpgradeBikeType::Acceleration:
            Camera(Mode::UpgradeAcceleration);
            return;
        case UpgradeBikeType::Handling:
            Camera(Mode::UpgradeHandling);
            return;
        case UpgradeBikeType::Brake:
            Camera(Mode::UpgradeBrake);
            return;
    }
}

void SetupSkinCamera() {
    Camera(Mode::Skin);
}

void SetupRacerCamera() {
    Camera(Mode::Racer);
}

void PostOnlyBike() {
    PostState(State::OnlyBike);
}

void PostOnlyRider() {
    PostState(State::OnlyRider);
}

bool StageExists() {
    return GarageManager::HasInstance();
}

// UpgradeScene::OnFocus calls this after StageExists has returned false.
void MakeStage() {
    GarageManager::Init();
}

}  // namespace GarageStageLink
