#pragma once
// The result popup's needle: it swings to and fro over a scale of reward multipliers and tells
// its listeners the multiplier it points at, once as soon as it starts and again each time it
// crosses into another segment. Stopping it leaves the needle, and the last value told, where
// they stand.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIEvent.h"

class PrizeTracking : public engine::Behaviour {
public:
    // The multipliers of the scale, left to right.
    std::vector<float> segments{2.0f, 3.0f, 4.0f, 5.0f, 4.0f, 3.0f, 2.0f};
    // Seconds of game time for one sweep from end to end, and the needle's reach each side.
    float sweepSeconds = 1.2f;
    float maxAngle = 75.0f;
    // The rotated needle (this object when empty).
    engine::Ref<engine::Transform> needle;
    engine::UIEvent<float> callback;

    // Tells every listener the multiplier under the needle.
    void OnTracking(float prize);
    // Swings (true, telling the current value at once) or stops where it stands (false).
    void Active(bool swing);
    bool IsSwinging() const { return _swinging; }
    // The segment under the needle at its current phase (0 = left end, 1 = right end).
    int SegmentAt(float phase) const;
    float Phase() const { return _phase; }

    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Pose();

    bool _swinging = false;
    float _phase = 0.0f;
    float _direction = 1.0f;
    int _segment = -1;
};
