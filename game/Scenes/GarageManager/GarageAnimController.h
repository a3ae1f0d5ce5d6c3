#pragma once
// What the garage stage shows of the display bike: the rider, the bike body or both. The
// screens post their GarageState on the bus ("UpdateGarageAnimState" {"state"}); the spawner
// hands over the bike body and the rider once a display bike stands, which makes the two
// siblings so that each can be hidden alone. One per stage (the kit's scene singleton).
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

class NotificationData;

class GarageAnimController final : public VOXA::Singleton<GarageAnimController> {
public:
    enum class GarageState { Both = 0, OnlyBike = 1, OnlyRider = 2 };

    // The rider's idle state on the stage.
    static constexpr const char* kStandingState = "Standing";

    engine::Ref<engine::GameObject> mainRider;
    engine::Ref<engine::GameObject> mainBike;
    engine::Ref<engine::Animator> riderAnimator;
    GarageState garageState = GarageState::OnlyBike;

    void Init(engine::GameObject& bikeBody, engine::GameObject& rider);
    void OnUpdateGarageAnimState(const NotificationData& data);
    void SetGarageState(GarageState state);
    void SetMainRider(engine::GameObject* rider) { mainRider = rider; }
    void SetMainBike(engine::GameObject* bike) { mainBike = bike; }
    void CheckState();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};
