#pragma once
// A racer's drift scoring, as far as the race core uses it: the points banked in this race
// (which rank a race positioned by drift points), banking the running drift at the finish, and
// the reset on restart. The entity finds it on its object. Watching the drift angle, earning and
// losing points come with the drift scoring's own work; until then no drift is ever running, so
// banking one changes nothing.
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace VOXA {

class DriftController : public VOXAEntityComponent {
public:
    int TotalPoints = 0;
    int CurrentPoints = 0;
    float CurrentMultiplier = 1.0f;

    // The running drift's points times its multiplier, truncated towards zero.
    int TotalCurrentPoints() const { return static_cast<int>(CurrentPoints * CurrentMultiplier); }

    // Banks the running drift into TotalPoints; nothing when it is worth nothing.
    void CompleteDrift();
    void ResetValues() override;
};

}  // namespace VOXA
