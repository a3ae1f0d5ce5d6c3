/*
 * A two-state watch over the player's progress, run after the frame's updates. On course,
 * _furthestDistance holds the highest distance reached; once the wrong way is flagged, it holds
 * the lowest instead. Each switch of state raises its event once.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/WrongwayTracker.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void WrongwayTracker::Setup(Competitor& competitor) {
    _competitor = competitor;
}

void WrongwayTracker::SetFurthestDistance(float distance) {
    _furthestDistance = distance;
    _lastDistanceOverrideTime = engine::Time::time() + kOverridePause;
}

void WrongwayTracker::ResetFurthestDistance() {
    // Lies below any real distance, so the next tracked frame takes the racer's current one.
    _furthestDistance = -1.0f;
}

void WrongwayTracker::LateUpdate() {
    Competitor* competitor = _competitor.get();
    const VOXACore* core = VOXACore::Instance();
    // These returns freeze the state and the timer rather than clearing them.
    if (competitor == nullptr || core == nullptr || !core->RaceSettings().wrongwayTracking ||
        engine::Time::time() < _lastDistanceOverrideTime || !competitor->IsPlayer()) {
        return;
    }
    const float distance = competitor->DistanceTravelled;
    const bool hasNext = competitor->NextCheckpoint() != nullptr;

    if (!_isGoingWrongway) {
        _furthestDistance = std::max(_furthestDistance, distance);
        if (!competitor->IsRacing()) {
            _waitTimer = 0.0f;
            return;
        }
        // Either falling behind or facing away from the next checkpoint is enough. One frame
        // without suspicion restarts the wait, so brief spins raise no warning.
        const bool suspect = distance < _furthestDistance - kBehindTolerance ||
                             (hasNext && !competitor->IsLookingForwardNextCheckpoint());
        if (!suspect) {
            _waitTimer = 0.0f;
            return;
        }
        _waitTimer += engine::Time::deltaTime();
        if (_waitTimer > kSuspicionTime) {
            _waitTimer = 0.0f;
            _isGoingWrongway = true;
            VOXAEvents::OnWrongwayStart.Invoke(*competitor);
        }
        return;
    }

    // The mark follows the racer backwards: after riding from 500 back to 450, recovery is
    // measured from 450, not from 500. Facing the next checkpoint or no longer racing ends the
    // warning at once.
    _furthestDistance = std::min(_furthestDistance, distance);
    const bool backOnCourse = distance > _furthestDistance + kBackOnCourse ||
                              !competitor->IsRacing() ||
                              (hasNext && competitor->IsLookingForwardNextCheckpoint());
    if (backOnCourse) {
        _isGoingWrongway = false;
        VOXAEvents::OnWrongwayStop.Invoke(*competitor);
    }
}

void WrongwayTracker::RemapReferences(const engine::ObjectRemap& remap) {
    _competitor = remap.Remap(_competitor);
}

}  // namespace VOXA
