#pragma once
// Tilt steering: every frame, on a device with an accelerometer, the sideways tilt times the
// sensitivity becomes the steer control's value, held to -1..1 (a phone tipped far writes no
// more than a full turn).
#include <string>

#include "engine/core/Behaviour.h"

namespace VOXA {

class MobileTiltSteer : public engine::Behaviour {
public:
    std::string m_ControlPath = "<Gamepad>/leftStick/x";
    float sensitvity = 1.5f;

    void Update() override;
    // The steer value of a sideways reading in g.
    float SteerFor(float accelerationX) const;
};

}  // namespace VOXA
