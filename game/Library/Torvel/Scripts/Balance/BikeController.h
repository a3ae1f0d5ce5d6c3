#pragma once
// A two-wheeled car controller: every bike in a race, the player's and the AI riders'. After the
// car's own step it detects crashes, drives the roll rate toward a lean that grows with speed
// and steering, shifts the centre of mass for the rider's pitch, pitches and yaws in the air,
// crawls backwards in reverse, and poses its handlebar and forks after each frame. The player's
// bike adds the game's set-up (top speed, nitro settings, camera anchor), the crash sequence
// (ragdoll, ad request, respawn, crash event), the speed lines and the brake tutorial trigger.
#include "engine/core/Routine.h"
#include "game/Library/Torvel/Scripts/Balance/BikeConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRiderRagdoll.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"

namespace Mek {

class BikeController : public CarController {
public:
    BikeConfig Bike;
    engine::Ref<engine::Transform> Handlebar;
    engine::Ref<engine::Transform> FrontFork;
    engine::Ref<engine::Transform> RearForkParent;
    engine::Ref<engine::Transform> RearFork;
    engine::Ref<engine::Transform> FrontComPosition;
    engine::Ref<engine::Transform> RearComPosition;
    Action<> OnCrashAction;
    // Captured at creation: the poses the steering and the suspension animate from, and the
    // correction that makes the swing arm's aim neutral.
    engine::Quaternion HandlebarAwakeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 FrontForkAwakePosition{};
    engine::Quaternion RearForkAwakeLockRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
    void ResetVehicle() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The game's set-up of the player's bike at race spawn.
    void Init();
    // The tutorial trigger, for a trigger collider's object the bike enters.
    void OnTutorialTriggerEnter(engine::GameObject& other);

    Wheel* FrontWheel() const;
    Wheel* RearWheel() const;
    bool InCrash() const { return inCrash_; }
    void SetInCrash(bool inCrash) { inCrash_ = inCrash; }
    const engine::Vector3& PrevVelocity() const { return prevVelocity_; }
    float AdditionalPitchAngular() const { return additionalPitchAngular_; }
    float AdditionalYawAngular() const { return additionalYawAngular_; }
    // This step's measured and target lean (degrees).
    float CurrentLean() const { return currentLean_; }
    float TargetLean() const { return targetLean_; }
    bool crashSequenceRunning() const { return crashSequence_.isRunning(); }
    engine::Transform* chaseCam() const { return chaseCam_.get(); }
    bool openTutorialPopup() const { return openTutorialPopup_; }

    // Whether this bike is the player's racer (the kit's entity for it says so).
    bool IsPlayerEntity() const;
    VOXA::Repositioner* repositioner() const { return repositioner_.get(); }
    // The rider's ragdoll switch among the children, found at creation; none without one.
    VOXA::IRiderRagdoll* ragdollEnabler() const { return ragdollEnabler_.get(); }

private:
    // The race manager runs a race that is in its Racing state.
    static bool IsRaceRacing();

    void Crash();
    engine::Routine CrashSequence();
    void UpdateRiderInput(float dt, bool frontGrounded);
    void UpdateReverseCrawl(float dt, engine::Vector3& localVelocity);
    void UpdateLean(float dt);

    bool inCrash_ = false;
    engine::Vector3 prevVelocity_{};
    float additionalPitchAngular_ = 0.0f;
    float additionalYawAngular_ = 0.0f;
    float currentLean_ = 0.0f;
    float targetLean_ = 0.0f;
    bool openTutorialPopup_ = false;
    engine::Ref<VOXA::Repositioner> repositioner_;
    engine::Ref<VOXA::IRiderRagdoll> ragdollEnabler_;
    engine::Ref<engine::Transform> chaseCam_;
    engine::Coroutine crashSequence_;
};

}  // namespace Mek
