#pragma once
// Feeds the pointers to the current event system once a frame: every finger of the touchscreen
// as its own pointer (pressed, moved and released as the finger is, so two thumbs press two
// controls), and the mouse as the mouse pointer at its position in window pixels from the bottom
// left, unless the mouse stands in for a finger (the input system's touch emulation), when its
// presses come as that finger. Put one in a scene with canvases that players press; tests
// inject their own events.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class EventSystem;
class Touchscreen;

class PointerInputModule : public Behaviour {
public:
    void Update() override;

private:
    void FeedTouches(EventSystem& events, const Touchscreen& screen);

    Vector2 last_{-1.0f, -1.0f};
    // The pointer ids of the fingers down at the last frame.
    std::vector<int> fingers_;
};

}  // namespace engine
