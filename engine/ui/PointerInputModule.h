#pragma once
// Feeds the mouse to the current event system once a frame: a press, a release, or a move when
// the pointer moved, at the mouse position in window pixels from the bottom left. On a phone the
// first finger arrives as the mouse (the input system's touch emulation), so one module serves
// both. Put one in a scene with canvases that players press; tests inject their own events.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class PointerInputModule : public Behaviour {
public:
    void Update() override;

private:
    Vector2 last_{-1.0f, -1.0f};
};

}  // namespace engine
