/*
 * Turns the accelerometer's x reading into a steer value on each update and sends it to the
 * on-screen control path, or sends nothing without an input system or a sensor.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileTiltSteer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/InputSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenControl.h"

namespace VOXA {

float MobileTiltSteer::SteerFor(float accelerationX) const {
    // At the default 1.5, a reading of 0.4 gives 0.6, while 0.8 gives 1.2 and is held to 1.
    return std::clamp(accelerationX * sensitvity, -1.0f, 1.0f);
}

void MobileTiltSteer::Update() {
    const auto* input = engine::Engine::Instance().GetSystem<engine::InputSystem>();
    const engine::Accelerometer* sensor = input ? input->accelerometer() : nullptr;
    if (sensor == nullptr) {
        return;
    }
    OnScreenControl::Send(m_ControlPath, {SteerFor(sensor->acceleration().x), 0.0f});
}

}  // namespace VOXA
