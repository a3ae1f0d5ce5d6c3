#pragma once
// Scrolls the raw image on its object by moving the texture rectangle at a constant rate of
// scaled time (texture widths per second), for moving backgrounds.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class RawImage;
}

namespace VOXA {

class RawImageScroller : public engine::Behaviour {
public:
    float _xSpeed = -0.05f;
    float _ySpeed = 0.05f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RawImage> _image;
    float _xVal = 0.0f;
    float _yVal = 0.0f;
};

}  // namespace VOXA
