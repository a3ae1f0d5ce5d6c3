/*
 * Stores the latest look input from the input manager's event and, each frame, turns it into the
 * heading of the orbit on the same object.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/OrbitalCameraInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"

namespace VOXA {

float OrbitalCameraInput::HeadingFor(const engine::Vector2& look) {
    // The small bias keeps a zero input pointing straight behind instead of undefined.
    return -57.29578f * std::atan2(look.x, 0.01f - look.y);
}

void OrbitalCameraInput::Awake() {
    _orbitalTransposer = gameObject().GetComponent<engine::OrbitalTransposer>();
}

void OrbitalCameraInput::OnEnable() {
    InputManager::CameraLookEvent.AddListener(this, [this](engine::Vector2 look) { OnLook(look); });
}

void OrbitalCameraInput::OnDisable() {
    InputManager::CameraLookEvent.RemoveListener(this);
}

void OrbitalCameraInput::Update() {
    if (engine::OrbitalTransposer* orbit = _orbitalTransposer.get()) {
        // Set outright, not added up, so the heading returns once a zero input arrives.
        orbit->xAxis.value = HeadingFor(_input);
    }
}

void OrbitalCameraInput::RemapReferences(const engine::ObjectRemap& remap) {
    _orbitalTransposer = remap.Remap(_orbitalTransposer);
}

}  // namespace VOXA
