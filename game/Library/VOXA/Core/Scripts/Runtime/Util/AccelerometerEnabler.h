#pragma once
// Reads the device's motion sensor only while it is enabled (tilt steering screens put it on):
// enabling switches the input system's accelerometer on, disabling switches it off.
#include "engine/core/Behaviour.h"

namespace VOXA {

class AccelerometerEnabler : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VOXA
