#include "engine/input/Touchscreen.h"

#include <algorithm>

namespace engine {

void Touchscreen::Apply(std::int64_t source, TouchPhase phase, const Vector2& position,
                        float pressure, double time) {
    auto isLive = [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    };
    Touch* live = nullptr;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (fingers_[i].source == source && isLive(touches_[i])) {
            live = &touches_[i];
        }
    }
    if (phase == TouchPhase::Began) {
        if (live) {
            return;  // a second "down" for a finger already down
        }
        // Ids of touches lifted this frame stay taken until the next frame, so no frame
        // shows two touches with one id.
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const Finger& f) { return f.id == id; })) {
            ++id;
        }
        Touch touch;
        touch.fingerId = id;
        touch.position = touch.startPosition = position;
        touch.phase = TouchPhase::Began;
        touch.pressure = pressure;
        touch.startTime = time;
        fingers_.push_back({source, id});
        touches_.push_back(touch);
        return;
    }
    if (!live) {
        return;  // a move or lift of a finger never seen going down
    }
    live->deltaPosition += position - live->position;
    live->position = position;
    live->pressure = pressure;
    if (phase == TouchPhase::Moved) {
        // A touch that began this frame stays Began for it.
        if (live->phase != TouchPhase::Began) {
            live->phase = TouchPhase::Moved;
        }
    } else {
        live->phase = phase;
    }
}

void Touchscreen::BeginFrame() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            continue;
        }
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{0.0f};
        touches_[kept] = t;
        fingers_[kept] = fingers_[i];
        ++kept;
    }
    touches_.resize(kept);
    fingers_.resize(kept);
}

}  // namespace engine
