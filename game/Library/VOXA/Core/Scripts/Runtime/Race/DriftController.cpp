/*
 * Scores drifts frame by frame. Update and OnCollisionEnter fetch the kit's settings, do nothing
 * without them, and pass them on to Tick and OnImpact. Tick asks Drifting for this frame's answer,
 * then either adds to the running drift or counts towards its end. CompleteDrift and FailDrift
 * both leave through EndDrift, which clears the running values. HasDriftStarted spans short pauses
 * within one drift, whereas IsDrifting is the answer for the current frame.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteProgressTracker.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/DriftSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
// How far behind its furthest race distance a racer may be and still drift.
constexpr float kBackwardsAllowance = 10.0f;
// After a failed drift no new one starts for this long.
constexpr float kFailBlockSeconds = 1.0f;

const DriftSettings* Settings() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().driftSettings.get() : nullptr;
}

// Halves go to the even whole number, so 20.5 degrees counts as 20.
float RoundHalfToEven(float value) {
    // nearbyint follows the current floating-point rounding mode; halves go to even only while
    // that is the default one.
    return std::nearbyint(value);
}

}  // namespace

void DriftController::Update() {
    if (const DriftSettings* settings = Settings()) {
        Tick(*settings, engine::Time::deltaTime());
    }
}

void DriftController::OnCollisionEnter(const engine::Collision& collision) {
    if (const DriftSettings* settings = Settings()) {
        OnImpact(*settings, engine::Vec3::Magnitude(collision.relativeVelocity()));
    }
}

void DriftController::OnImpact(const DriftSettings& settings, float relativeSpeed) {
    if (relativeSpeed >= settings.failCollisionForce) {
        FailDrift();
    }
}

bool DriftController::Drifting(const DriftSettings& settings) {
    const VOXAEntity* entity = Entity();
    const IRigidbody* body = entity ? entity->Rigid() : nullptr;
    if (body == nullptr) {
        return false;
    }
    // _lastFailTime holds the moment the block ends, not the moment of the failure: a fail at 12 s
    // stores 13 s.
    if (engine::Time::time() < _lastFailTime) {
        return false;
    }
    // Going backwards is checked only for a competitor that is racing. With a furthest distance of
    // 250, a distance of 239 rules a drift out and 240 does not.
    if (const Competitor* competitor = entity->Competitor();
        competitor != nullptr && competitor->IsRacing()) {
        const RouteProgressTracker* tracker = competitor->LapTracker();
        const float distance = tracker ? tracker->GetTotalDistance() : 0.0f;
        FurthestDistance = std::max(FurthestDistance, distance);
        if (distance < FurthestDistance - kBackwardsAllowance) {
            return false;
        }
    }
    if (entity->CurrentSpeed() < settings.minSpeed) {
        return false;
    }
    engine::Vector3 local = transform().InverseTransformDirection(body->velocity());
    const float length = engine::Vec3::Magnitude(local);
    // Once normalised, local.x is the sine of the slip angle: a local velocity of (5, 0, 8.66)
    // gives 0.5 and so 30 degrees. A near-zero velocity becomes the zero vector instead of being
    // divided by almost nothing.
    local = length > 0.00001f ? local / length : engine::Vector3{};
    // The clamp keeps a rounding overshoot past 1 from turning asin into NaN.
    const float angle =
        RoundHalfToEven(std::fabs(std::asin(std::clamp(local.x, -1.0f, 1.0f)) * kRadiansToDegrees));
    // Stored before the two tests below, so the angle is up to date even in a frame they reject.
    CurrentAngle = angle;
    _currentBestAngle = std::max(_currentBestAngle, angle);
    // The sine is the same whether the racer slides forwards or backwards, so rearward travel is
    // ruled out by the sign of z.
    if (local.z <= 0.0f) {
        return false;
    }
    return angle >= settings.minAngle;
}

void DriftController::Tick(const DriftSettings& settings, float deltaTime) {
    IsDrifting = Drifting(settings);
    if (IsDrifting) {
        const engine::Vector3 position = transform().position();
        if (!HasDriftStarted) {
            HasDriftStarted = true;
            // Distance counts from here; a position left over from an earlier drift would add the
            // way ridden since.
            _previousPosition = position;
            VOXAEvents::OnDriftStart.Invoke(*this);
        }
        // Sliding again within the wait cancels the count, and the same drift goes on.
        _completeCountdownTimer = 0.0f;
        CurrentPoints += settings.pointsPerSecond * deltaTime;
        CurrentTimer += deltaTime;
        CurrentDistance += engine::Vec3::Distance(_previousPosition, position);
        _previousPosition = position;
        if (CurrentMultiplier < settings.maxMultiplierValue) {
            // Fills up to 1 and starts over: at a rate of 0.5, one multiplier step takes a little
            // over two seconds of sliding.
            _nextMultiplyTimer += deltaTime * settings.multiplierIncreaseRate;
            if (_nextMultiplyTimer > 1.0f) {
                _nextMultiplyTimer = 0.0f;
                CurrentMultiplier += settings.multiplierIncrementValue;
                VOXAEvents::OnDriftPointMultiplierReached.Invoke(*this);
            }
        }
        for (int i = 0; i < static_cast<int>(settings.messages.size()); ++i) {
            const DriftMessage& message = settings.messages[static_cast<std::size_t>(i)];
            // The index test sends each message at most once per drift. A frame that passes two
            // thresholds sends both, in list order.
            if (CurrentPoints >= message.points && i > _messageIndex) {
                _messageIndex = i;
                VOXAEvents::OnDriftMessage.Invoke(*this, message.message);
            }
        }
    } else if (HasDriftStarted) {
        _completeCountdownTimer += deltaTime;
        if (_nextMultiplyTimer > 0.0f) {
            _nextMultiplyTimer -= settings.multiplierDecreaseRate * deltaTime;
        }
        if (_completeCountdownTimer >= settings.completeWaitTime) {
            CompleteDrift();
        }
        // CompleteDrift may just have cleared the points. FailDrift then returns at its zero test,
        // so one drift is not both banked and lost.
        const VOXAEntity* entity = Entity();
        if (entity != nullptr && entity->CurrentSpeed() < settings.failSpeed) {
            FailDrift();
        }
    }
    MultiplierProgress = _nextMultiplyTimer;
    // A wait of zero or less cannot be divided by, so the progress reads as full.
    CompleteProgress = settings.completeWaitTime > 0.0f
                           ? _completeCountdownTimer / settings.completeWaitTime
                           : 1.0f;
}

void DriftController::CompleteDrift() {
    const int banked = TotalCurrentPoints();
    if (banked == 0) {
        return;
    }
    TotalPoints += banked;
    BestPoints = std::max(BestPoints, static_cast<float>(banked));
    BestDistance = std::max(BestDistance, CurrentDistance);
    BestTime = std::max(BestTime, CurrentTimer);
    BestMultiplier = std::max(BestMultiplier, CurrentMultiplier);
    BestAngle = std::max(BestAngle, _currentBestAngle);
    // Raised before EndDrift, while listeners can still read the finished drift's points, time and
    // distance.
    VOXAEvents::OnDriftComplete.Invoke(*this, banked);
    EndDrift();
}

void DriftController::FailDrift() {
    const float now = engine::Time::time();
    // Either the last failure's block is still running or there is nothing to lose, so a crash
    // with several contacts fails a drift once.
    if (now < _lastFailTime || CurrentPoints == 0.0f) {
        return;
    }
    const int lost = TotalCurrentPoints();
    if (lost == 0) {
        return;
    }
    _lastFailTime = now + kFailBlockSeconds;
    VOXAEvents::OnDriftFail.Invoke(*this, lost);
    EndDrift();
}

void DriftController::ResetCurrentValues() {
    _currentBestAngle = 0.0f;
    _completeCountdownTimer = 0.0f;
    _nextMultiplyTimer = 0.0f;
    CurrentPoints = 0.0f;
    CurrentTimer = 0.0f;
    CurrentDistance = 0.0f;
    _messageIndex = -1;
    CurrentMultiplier = 1.0f;
}

// The values are cleared before the event, so OnDriftEnd listeners no longer see the drift that
// ended; the complete and fail events carry its points.
void DriftController::EndDrift() {
    ResetCurrentValues();
    IsDrifting = false;
    HasDriftStarted = false;
    VOXAEvents::OnDriftEnd.Invoke(*this);
}

void DriftController::ResetValues() {
    ResetCurrentValues();
    HasDriftStarted = false;
    TotalPoints = 0;
    BestPoints = 0.0f;
    BestDistance = 0.0f;
    BestMultiplier = 0.0f;
    BestTime = 0.0f;
    BestAngle = 0.0f;
    FurthestDistance = 0.0f;
}

}  // namespace VOXA
