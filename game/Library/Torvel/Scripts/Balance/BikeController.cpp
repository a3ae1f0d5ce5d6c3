/*
 * Extends the car controller with a bike's balance, crash handling and moving fork parts. Each
 * physics step runs the car's step first, compares local velocity with the previous one to detect
 * a crash, and otherwise sets the spin that leans the bike. A crash suspends that control until
 * ResetVehicle clears it; for the player a timed sequence also asks for a respawn. LateUpdate
 * poses the handlebar and forks from the steering and wheel positions.
 */
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBalance.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace Mek {

namespace {
const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
const engine::Vector3 kForward{0.0f, 0.0f, 1.0f};
}  // namespace

Wheel* BikeController::FrontWheel() const {
    return Wheels.empty() ? nullptr : Wheels[0].get();
}

Wheel* BikeController::RearWheel() const {
    // Wheel 1 is the rear by position in the list, matching the builder's order. With fewer than
    // two wheels this is null, and FixedUpdate then skips the balance work.
    return Wheels.size() < 2 ? nullptr : Wheels[1].get();
}

bool BikeController::IsPlayerEntity() const {
    const VOXA::VOXAEntity* racer = entity.get();
    return racer != nullptr && racer->IsPlayer();
}

void BikeController::RemapReferences(const engine::ObjectRemap& remap) {
    CarController::RemapReferences(remap);
    Handlebar = remap.Remap(Handlebar);
    FrontFork = remap.Remap(FrontFork);
    RearForkParent = remap.Remap(RearForkParent);
    RearFork = remap.Remap(RearFork);
    FrontComPosition = remap.Remap(FrontComPosition);
    RearComPosition = remap.Remap(RearComPosition);
}

void BikeController::Awake() {
    CarController::Awake();
    engine::Transform* rearFork = RearFork.get();
    // The swing arm gets an unrotated pivot at its own position, giving LateUpdate a steady frame
    // in which to measure the wheel. An existing RearForkParent is kept, so no second pivot is
    // made.
    if (!RearForkParent && rearFork != nullptr) {
        engine::GameObject& pivot =
            engine::GameObject::Create(rearFork->gameObject().name() + "_Parent");
        pivot.transform().SetParent(rearFork->parent(), false);
        pivot.transform().SetLocalPosition(rearFork->localPosition());
        pivot.transform().SetLocalRotation(engine::Quat::Identity);
        // Keeping the world pose here means the arm does not jump when it changes parent.
        rearFork->SetParent(&pivot.transform(), true);
        RearForkParent.Reset(&pivot.transform());
    }
    if (const engine::Transform* handlebar = Handlebar.get()) {
        HandlebarAwakeRotation = handlebar->localRotation();
    }
    if (const engine::Transform* fork = FrontFork.get()) {
        FrontForkAwakePosition = fork->localPosition();
    }
    if (rearFork != nullptr && RearWheel() != nullptr) {
        // Records the turn that cancels the arm's rest pitch. For an unrotated arm with the wheel
        // 0.1 below and 0.5 behind, looking along -w pitches about 11.3 degrees up, and negating x
        // stores 11.3 degrees down. A wheel exactly at the arm's origin gives no direction, so the
        // rotation is left alone.
        const engine::Vector3 w =
            rearFork->InverseTransformPoint(RearWheel()->transform().position());
        if (engine::Vec3::SqrMagnitude(w) > 0.0f) {
            const engine::Vector3 e = engine::Quat::EulerAngles(engine::Quat::LookRotation(-w));
            RearForkAwakeLockRotation = engine::Quat::Euler(-e.x, e.y, e.z);
        }
    }
    repositioner_.Reset(GetComponent<VOXA::Repositioner>());
    ragdollEnabler_.Reset(GetComponentInChildren<VOXA::IRiderRagdoll>(true));
}

void BikeController::FixedUpdate() {
    CarController::FixedUpdate();
    IVehicleBody* body = RB();
    if (body == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    const engine::Quaternion bodyRotation = body->rotation();
    const engine::Quaternion toLocal = engine::Quat::Inverse(bodyRotation);
    engine::Vector3 v = toLocal * body->velocity();
    // The previous velocity is replaced before any early return, so it keeps following the bike
    // through a crash or a lost wheel, and the next crash test compares neighbouring steps.
    const engine::Vector3 p = prevVelocity_;
    prevVelocity_ = v;

    const Wheel* front = FrontWheel();
    const Wheel* rear = RearWheel();
    // After a crash or with a wheel missing or dead, nothing below sets the bike's spin, so it is
    // free to fall over.
    if (inCrash_ || front == nullptr || rear == nullptr || front->IsDead() || rear->IsDead()) {
        return;
    }

    if (BikeBalance::IsCrash(p, v, VehicleIsGrounded(), Bike.MaxReverseSpeedForCrash)) {
        Crash();
        return;
    }

    const engine::Vector3 up = bodyRotation * kUp;
    const engine::Vector3 forward = bodyRotation * kForward;
    // In the air the normal equals the bike's own up, the measured lean is 0, and the roll rate
    // depends on the target lean alone.
    engine::Vector3 normal = up;
    if (VehicleIsGrounded()) {
        engine::Vector3 sum{};
        int count = 0;
        for (const engine::Ref<Wheel>& ref : Wheels) {
            const Wheel* wheel = ref.get();
            if (wheel != nullptr && wheel->IsGrounded()) {
                sum += wheel->GetHit().normal;
                ++count;
            }
        }
        // Only wheels touching the ground add to the average. The count guards the division,
        // leaving the bike's up as the normal when none reports contact.
        if (count > 0) {
            normal = sum / static_cast<float>(count);
        }
    }
    currentLean_ = BikeBalance::CurrentLean(normal, up, forward);
    targetLean_ = BikeBalance::TargetLean(Bike.SpeedRollAngle, CurrentSpeed(), HorizontalControl());

    if (CarControl) {
        UpdateRiderInput(dt, front->IsGrounded());
    }
    // Must follow the crash test, since the crawl overwrites the forward part of v that the test
    // reads.
    if (CurrentGear() == -1) {
        UpdateReverseCrawl(dt, v);
    }
    UpdateLean(dt);
}

void BikeController::UpdateRiderInput(float dt, bool frontGrounded) {
    const ControlInput& input = controlInput();
    // Yaw help depends on the front wheel alone, so it also works in a wheelie, while pitch help
    // below needs the whole vehicle off the ground.
    additionalYawAngular_ = frontGrounded ? 0.0f : Bike.MaxYawAngularInAir * dt * input.Horizontal;
    if (VehicleIsGrounded()) {
        const Wheel* front = FrontWheel();
        const Wheel* rear = RearWheel();
        // Missing markers fall back to the neutral point, which turns the shift off in that
        // direction without a special case.
        const engine::Vector3 neutral = COM ? COM->localPosition() : engine::Vector3{};
        const engine::Vector3 forwardCom =
            FrontComPosition ? FrontComPosition->localPosition() : neutral;
        const engine::Vector3 rearCom =
            RearComPosition ? RearComPosition->localPosition() : neutral;
        const engine::Vector3 com = BikeBalance::PitchCenterOfMass(
            input.Pitch, front->transform().position().y, rear->transform().position().y,
            Bike.MaxHeightDiffWheelsForChangeCom, forwardCom, rearCom, neutral);
        if (IVehicleBody* body = RB()) {
            // Moving a body's centre of mass is not free in the physics world; only on change.
            if (!(body->centerOfMass() == com)) {
                body->SetCenterOfMass(com);
            }
        }
        additionalPitchAngular_ = 0.0f;
    } else {
        // UpdateLean adds this to the spin read back from the body, so it builds up step by step:
        // a setting of 2 with full pitch and a step of 0.02 adds 0.04 rad/s each time, or 2 rad/s
        // after a second without other forces.
        additionalPitchAngular_ = Bike.MaxPitchAngularInAir * dt * input.Pitch;
    }
}

// Changes the caller's local velocity: only z is driven, so sideways and vertical motion pass
// through. The demand comes from the handbrake's reverse input while the handbrake is on, and from
// the brake's otherwise.
void BikeController::UpdateReverseCrawl(float dt, engine::Vector3& v) {
    Wheel* rear = RearWheel();
    // A tiny torque unlocks a standing wheel; the crawl itself is a velocity rule below.
    rear->SetMotorTorque(rear->RPM() == 0.0f ? -0.001f : 0.0f, false);
    const ControlInput& input = controlInput();
    const float demand = InHandBrake() ? input.HandBrakeInputReverse : input.BrakeReverse;
    // Comes after the tiny torque above so that the stronger one is the last set. It stops once
    // the rear wheel turns backwards at 20 rpm or more.
    if (InHandBrake() && rear->RPM() > -20.0f && input.HandBrakeInputReverse > 0.0f) {
        rear->SetMotorTorque(-30.0f, false);
    }
    v.z = BikeBalance::ReverseCrawl(v.z, demand, Bike.TargetReverseSpeed, dt);
    IVehicleBody* body = RB();
    // A kinematic body is moved by script and takes no velocity, so the write is skipped.
    if (!body->isKinematic()) {
        body->SetVelocity(body->rotation() * v);
    }
}

void BikeController::UpdateLean(float /*dt*/) {
    IVehicleBody* body = RB();
    const engine::Quaternion rotation = body->rotation();
    const engine::Vector3 omega = engine::Quat::Inverse(rotation) * body->angularVelocity();
    const float roll = BikeBalance::RollRate(Bike.RollAngualrLimit, targetLean_, currentLean_);
    // Pitch and yaw carry over from the body, but roll is replaced outright, so a roll caused by a
    // bump or a contact does not survive this step.
    const engine::Vector3 local{omega.x + additionalPitchAngular_, omega.y, roll};

    const float offset = BikeBalance::WheelOffsetX(currentLean_, Bike.WheelOffsetInMaxRoll);
    for (const engine::Ref<Wheel>& ref : Wheels) {
        if (Wheel* wheel = ref.get()) {
            engine::Vector3 position = wheel->transform().localPosition();
            position.x = offset;
            // Only x is replaced; height and distance along the bike stay as built. Each wheel
            // gets the same offset, which keeps them in line.
            wheel->transform().SetLocalPosition(position);
        }
    }
    if (!body->isKinematic()) {
        // The air yaw is added after turning the rest into world space, so it acts about the
        // world's vertical axis however far the bike leans.
        body->SetAngularVelocity(rotation * local +
                                 engine::Vector3{0.0f, additionalYawAngular_, 0.0f});
    }
}

// Setting inCrash_ first keeps later steps from detecting the same crash again. Bikes other than
// the player's get no sequence here, so they stay crashed until ResetVehicle is called.
void BikeController::Crash() {
    inCrash_ = true;
    ActionExtentions::SafeInvoke(OnCrashAction);
    BlockControl = true;
    // The rider's pitch may have moved the centre of mass, and no further step will correct it, so
    // it goes back to the neutral marker.
    if (IVehicleBody* body = RB(); body != nullptr && COM) {
        body->SetCenterOfMass(COM->localPosition());
    }
    if (IsPlayerEntity()) {
        crashSequence_ = StartCoroutine(CrashSequence());
    }
}

engine::Routine BikeController::CrashSequence() {
    if (VOXA::IRiderRagdoll* ragdoll = ragdollEnabler_.get()) {
        ragdoll->EnableRagdoll();
    }
    // The anchor is set only for a bike tagged Player, in Init. Moving it 2.5 back along the
    // bike's axis happens only while the race is running.
    if (engine::Transform* anchor = chaseCam_.get(); anchor != nullptr && IsRaceRacing()) {
        anchor->SetLocalPosition({0.0f, 0.0f, -2.5f});
    }
    // Everything after this runs two seconds later, and only if ResetVehicle has not stopped the
    // routine in between.
    co_await engine::WaitSeconds{2.0f};
    if (VOXA::IGameService* flow = VOXA::GameServices::GameService()) {
        flow->ShowAdInter();
    }
    // Looked up again here: the race's spawner adds the respawner after the bike has woken.
    if (repositioner_.get() == nullptr) {
        repositioner_.Reset(GetComponent<VOXA::Repositioner>());
    }
    if (VOXA::Repositioner* repositioner = repositioner_.get()) {
        repositioner->Reposition();
    }
    // Listeners are told last, after the respawn has been requested.
    if (VOXA::VOXAEntity* racer = entity.get()) {
        VOXA::VOXAEvents::OnVehicleCrash.Invoke(*racer);
    }
}

void BikeController::ResetVehicle() {
    // A reset during the crash sequence's wait ends the sequence: the bike is already back,
    // and a late respawn would move it a second time.
    if (crashSequence_.isRunning()) {
        StopCoroutine(crashSequence_);
    }
    // The car's own reset runs before the bike's state is cleared, so inCrash_ still holds during
    // it.
    CarController::ResetVehicle();
    if (engine::Transform* anchor = chaseCam_.get(); anchor != nullptr && IsRaceRacing()) {
        anchor->SetLocalPosition(engine::Vector3{});
    }
    if (VOXA::IRiderRagdoll* ragdoll = ragdollEnabler_.get()) {
        ragdoll->EnableAnimator();
    }
    inCrash_ = false;
    BlockControl = false;
    // Forgets the speed from before the reset. An old 30 m/s against a standstill would give 900,
    // above the 500 limit, and count as a fresh crash.
    prevVelocity_ = engine::Vector3{};
}

// Applies the player's profile and the remote settings over the values from the set-up. Without a
// stored top speed the existing limit stays.
void BikeController::Init() {
    const VOXA::IUserInfo* profile = VOXA::GameServices::UserInfo();
    if (const std::optional<int> topSpeed =
            profile ? profile->CurrentBikeMaxSpeed() : std::nullopt) {
        // The profile holds km/h and the engine limit is in m/s: 180 becomes 50.
        Engine.SpeedLimit = static_cast<float>(*topSpeed) / 3.6f;
    }
    if (CompareTag("Player")) {
        chaseCam_.Reset(transform().FindDeep("Chase"));
    }
    // Without the remote values, their defaults: nitro on, refilled in 100 seconds.
    VOXA::IQNData* remote = VOXA::GameServices::QNData();
    Engine.EnableBoost = remote ? remote->UseNitro() : true;
    if (Engine.EnableBoost) {
        Engine.BoostRefill = true;
        Engine.BoostRefillTime = static_cast<float>(remote ? remote->RefillNitro() : 100);
    }
}

bool BikeController::IsRaceRacing() {
    const VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    return race != nullptr && race->CurrentState() == VOXA::RaceState::Racing;
}

void BikeController::OnTriggerEnter(engine::Collider& other) {
    // The car's own trigger work (trailer connectors) first.
    CarController::OnTriggerEnter(other);
    OnTutorialTriggerEnter(other.gameObject());
}

// The flag lets this bike open the popup only once, and ResetVehicle does not clear it. Bikes
// without the Player tag pass through the trigger and leave it in place.
void BikeController::OnTutorialTriggerEnter(engine::GameObject& other) {
    if (openTutorialPopup_ || !CompareTag("Player") || !other.CompareTag("TutorialCollider")) {
        return;
    }
    const VOXA::IUserInfo* profile = VOXA::GameServices::UserInfo();
    // Without the profile, as a fresh profile would answer: not completed.
    if (profile != nullptr && profile->IsTutorialCompleted(TutorialStepEnum::BrakeButton)) {
        return;
    }
    openTutorialPopup_ = true;
    // The trigger object goes even when no scene manager is there to show the popup.
    engine::Destroy(other);
    if (VOXA::IZebSceneManager* navigation = VOXA::GameServices::ZebSceneManager()) {
        navigation->PopUp(VOXA::GameServices::kTutorialPopup, TutorialStepEnum::BrakeButton,
                          VOXA::GameServices::kTutorialPopupAlpha);
    }
}

void BikeController::LateUpdate() {
    if (VehicleIsVisible()) {
        if (engine::Transform* handlebar = Handlebar.get()) {
            // Turns from the stored rest rotation rather than the current one, so the steering
            // angle does not add up from frame to frame.
            handlebar->SetLocalRotation(HandlebarAwakeRotation *
                                        engine::Quat::AngleAxis(CurrentSteerAngle(), kUp));
        }
        const Wheel* front = FrontWheel();
        if (engine::Transform* fork = FrontFork.get();
            fork != nullptr && front != nullptr && !front->IsDead()) {
            // The wheel's shift from its own object is added to the fork's rest position: a wheel
            // 0.05 up raises the goal by 0.05. Each frame covers half the remaining gap, so 0.1
            // becomes 0.05, then 0.025.
            const engine::Vector3 goal =
                front->transform().InverseTransformPoint(front->Position()) +
                FrontForkAwakePosition;
            fork->SetLocalPosition(engine::Vec3::Lerp(fork->localPosition(), goal, 0.5f));
        }
        const Wheel* rear = RearWheel();
        engine::Transform* pivot = RearForkParent.get();
        engine::Transform* swingArm = RearFork.get();
        if (pivot != nullptr && swingArm != nullptr && rear != nullptr && !rear->IsDead()) {
            const engine::Vector3 w = pivot->InverseTransformPoint(rear->Position());
            // Dropping x keeps the arm swinging up and down only, even though UpdateLean shifts
            // the wheels sideways. With the wheel where it was at Awake, an unrotated arm's look
            // pitch and the stored rotation cancel, leaving it at rest.
            const engine::Vector3 look{0.0f, -w.y, -w.z};
            if (engine::Vec3::SqrMagnitude(look) > 0.0f) {
                const engine::Quaternion goal =
                    RearForkAwakeLockRotation * engine::Quat::LookRotation(look, kUp);
                swingArm->SetLocalRotation(
                    engine::Quat::Slerp(swingArm->localRotation(), goal, 0.5f));
            }
        }
    }
    // Stands outside the visibility check so that the speed lines still switch off when the bike
    // is out of view. IsPlayerEntity also ensures that entity is set before it is used below.
    if (IsPlayerEntity()) {
        if (VOXA::IGameScene* raceScreen = VOXA::GameServices::GameScene()) {
            raceScreen->ActiveSpeedLine(entity->CurrentSpeed() > 50.0f);
        }
    }
}

}  // namespace Mek
