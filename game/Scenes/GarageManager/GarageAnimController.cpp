/*
 * Decides which of the display bike's two halves, body and rider, is visible on the garage stage.
 * References arrive through Init, the wanted state through a bus message, SetGarageState or the
 * screen on top at Init, and they all end in CheckState, which applies the state to the objects. A
 * state that arrives before the objects do is stored, but Init replaces it with the one derived
 * from the current screen.
 */
#include "game/Scenes/GarageManager/GarageAnimController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Common/ScenePath.h"

namespace {

NotificationCenter::Delegator StateSubscriber(GarageAnimController& target) {
    return NotificationCenter::Delegator::Of(target,
                                             &GarageAnimController::OnUpdateGarageAnimState);
}

// False as well when there is no scene manager, which makes Init fall through to OnlyBike.
bool IsCurrentScreen(const char* sceneName) {
    const ZebSceneManager* navigation = ZebSceneManager::Instance();
    return navigation != nullptr && navigation->IsCurrentScreen(sceneName);
}

}  // namespace

void GarageAnimController::Awake() {
    VOXA::Singleton<GarageAnimController>::Awake();
    if (IsDuplicate()) {
        return;
    }
    NotificationCenter::Instance().Add(NT::UpdateGarageAnimState, StateSubscriber(*this));
}

void GarageAnimController::OnDestroy() {
    NotificationCenter::Instance().Remove(NT::UpdateGarageAnimState, StateSubscriber(*this));
}

void GarageAnimController::Init(engine::GameObject& bikeBody, engine::GameObject& rider) {
    engine::Log::Info("Init called: " + bikeBody.name() + " " + rider.name());
    mainBike = bikeBody;
    mainRider = rider;
    // Both start hidden; CheckState at the end turns on what the chosen state shows.
    bikeBody.SetActive(false);
    rider.SetActive(false);
    riderAnimator = rider.GetComponent<engine::Animator>();
    // The screen on top decides, whatever was posted before a bike stood.
    if (IsCurrentScreen(ScenePath::HomeScene)) {
        garageState = GarageState::Both;
    } else if (IsCurrentScreen(ScenePath::RacerScene)) {
        garageState = GarageState::OnlyRider;
    } else {
        garageState = GarageState::OnlyBike;
    }
    // Siblings, so that hiding the body leaves the rider standing where he sat.
    engine::Transform& body = bikeBody.transform();
    rider.transform().SetParent(body.parent(), true);
    // A local position can be copied across because both now have the same parent.
    rider.transform().SetLocalPosition(body.localPosition());
    CheckState();
}

void GarageAnimController::OnUpdateGarageAnimState(const NotificationData& data) {
    if (!data.Has("state")) {
        return;
    }
    garageState = data.GetEnum<GarageState>("state");
    CheckState();
}

void GarageAnimController::SetGarageState(GarageState state) {
    garageState = state;
    CheckState();
}

// Safe to call at any time: without both objects it does nothing. OnlyRider, for example, gives
// showRider true and showBike false, while Both makes the two tests true. The standing state is
// played again on each call that shows the rider, even if he was visible already.
void GarageAnimController::CheckState() {
    engine::GameObject* rider = mainRider.get();
    engine::GameObject* bike = mainBike.get();
    if (rider == nullptr || bike == nullptr) {
        return;
    }
    const bool showRider = garageState != GarageState::OnlyBike;
    const bool showBike = garageState != GarageState::OnlyRider;
    rider->SetActive(showRider);
    bike->SetActive(showBike);
    if (showRider && riderAnimator) {
        riderAnimator->Play(kStandingState);
    }
}

void GarageAnimController::RemapReferences(const engine::ObjectRemap& remap) {
    mainRider = remap.Remap(mainRider);
    mainBike = remap.Remap(mainBike);
    riderAnimator = remap.Remap(riderAnimator);
}
