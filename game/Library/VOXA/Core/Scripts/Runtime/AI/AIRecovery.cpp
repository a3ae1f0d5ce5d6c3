/*
 * Counts the time a rider spends on throttle at or below the stuck speed, then raises IsStuck for
 * a fixed reversing time. AIInput reads that flag and does the actual reversing; this part reads
 * back AIInput's throttle, so the two depend on each other's last result.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIRecovery.h"

#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AICommonSettings.h"

namespace VOXA {

void AIRecovery::Update() {
    AIController* controller = Controller;
    const IVehicle* vehicle = controller ? controller->Vehicle() : nullptr;
    const AICommonSettings* common = AIController::CommonSettings();
    // Losing control or the behaviour wipes all progress, so a rider that is switched on again
    // starts with no attempts counted.
    if (controller == nullptr || !controller->Behaviour() || vehicle == nullptr ||
        !vehicle->HasControl() || common == nullptr) {
        _stuckTimer = 0.0f;
        _reverseTimer = 0.0f;
        _reverseAttempts = 0;
        IsStuck = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    const AIInput* input = controller->InputController.get();
    if (input != nullptr && input->ThrottleInput > 0.1f &&
        vehicle->CurrentSpeed() <= common->stuckSpeed) {
        _stuckTimer += dt;
    }
    // While reversing, AIInput gives no throttle, so the stuck timer stands still above its limit
    // and keeps this branch running until the reverse time is up.
    if (_stuckTimer > common->stuckReverseTime) {
        IsStuck = true;
        _reverseTimer += dt;
        if (_reverseTimer > common->reverseDuration) {
            ++_reverseAttempts;
            _lastReverseAttemptTime = now;
            _stuckTimer = 0.0f;
            _reverseTimer = 0.0f;
            IsStuck = false;
        }
        // The test is strict: with a maximum of 2, the third finished reverse respawns the racer.
        if (_reverseAttempts > common->maxReverseAttempts) {
            _reverseAttempts = 0;
            if (const VOXAEntity* entity = controller->Entity()) {
                if (Repositioner* respawner = entity->Repositioner()) {
                    respawner->Reposition();
                }
            }
        }
    }
    if (_reverseAttempts >= 1 && now > _lastReverseAttemptTime + kAttemptMemory) {
        _reverseAttempts = 0;
        _stuckTimer = 0.0f;
    }
}

}  // namespace VOXA
