/*
 * Moves a phase between 0 and 1 with game time, turns it into the needle's angle and reports the
 * value of the segment it falls in. Active starts or stops the motion, Update advances it and Pose
 * applies it.
 */
#include "game/Scenes/ResultPopup/PrizeTracking.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

void PrizeTracking::OnTracking(float prize) {
    callback.Invoke(prize);
}

int PrizeTracking::SegmentAt(float phase) const {
    if (segments.empty()) {
        return -1;
    }
    const int count = static_cast<int>(segments.size());
    // Equal parts of the phase: with 7 segments, 0.5 gives 3.5 and so index 3. Phase 1 would give
    // 7, and the clamp makes it 6.
    return std::clamp(static_cast<int>(phase * static_cast<float>(count)), 0, count - 1);
}

void PrizeTracking::Active(bool swing) {
    _swinging = swing;
    if (!swing) {
        return;
    }
    // Remembering the segment here keeps the next Update from telling the same value again.
    _segment = SegmentAt(_phase);
    Pose();
    if (_segment >= 0) {
        OnTracking(segments[static_cast<std::size_t>(_segment)]);
    }
}

void PrizeTracking::Update() {
    if (!_swinging || sweepSeconds <= 0.0f) {
        return;
    }
    // At 1.2 seconds a sweep, a frame of 0.12 seconds moves the phase by 0.1. Overshoot at an end
    // is cut off and the direction turns.
    _phase += _direction * engine::Time::deltaTime() / sweepSeconds;
    if (_phase >= 1.0f) {
        _phase = 1.0f;
        _direction = -1.0f;
    } else if (_phase <= 0.0f) {
        _phase = 0.0f;
        _direction = 1.0f;
    }
    Pose();
    const int segment = SegmentAt(_phase);
    if (segment != _segment && segment >= 0) {
        _segment = segment;
        OnTracking(segments[static_cast<std::size_t>(segment)]);
    }
}

// With a maxAngle of 75, phase 0 gives +75 degrees, 0.5 gives 0 and 0.75 gives -37.5.
void PrizeTracking::Pose() {
    engine::Transform* target = needle ? needle.get() : &transform();
    // Left end at +maxAngle (counter-clockwise), right end at -maxAngle.
    target->SetLocalEulerAngles({0.0f, 0.0f, maxAngle * (1.0f - 2.0f * _phase)});
}

void PrizeTracking::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    needle = remap.Remap(needle);
}
