/*
 * Switches the accelerometer on and off together with this component, looking the sensor up on
 * each call and storing nothing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AccelerometerEnabler.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace VOXA {

namespace {

// Gives null when there is no engine, input system or accelerometer; both callers then do nothing.
engine::Accelerometer* Sensor() {
    if (!engine::Engine::Exists()) {
        return nullptr;
    }
    const auto* input = engine::Engine::Instance().GetSystem<engine::InputSystem>();
    return input ? input->accelerometer() : nullptr;
}

}  // namespace

void AccelerometerEnabler::OnEnable() {
    if (engine::Accelerometer* sensor = Sensor()) {
        engine::InputSystem::EnableDevice(*sensor);
    }
}

void AccelerometerEnabler::OnDisable() {
    if (engine::Accelerometer* sensor = Sensor()) {
        engine::InputSystem::DisableDevice(*sensor);
    }
}

}  // namespace VOXA
