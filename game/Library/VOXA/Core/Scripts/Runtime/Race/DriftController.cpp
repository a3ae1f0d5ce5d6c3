#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"

namespace VOXA {

void DriftController::CompleteDrift() {
    const int banked = TotalCurrentPoints();
    if (banked == 0) {
        return;
    }
    TotalPoints += banked;
    VOXAEvents::OnDriftComplete.Invoke(*this, banked);
    CurrentPoints = 0;
    CurrentMultiplier = 1.0f;
    VOXAEvents::OnDriftEnd.Invoke(*this);
}

void DriftController::ResetValues() {
    CurrentPoints = 0;
    CurrentMultiplier = 1.0f;
    TotalPoints = 0;
}

}  // namespace VOXA
