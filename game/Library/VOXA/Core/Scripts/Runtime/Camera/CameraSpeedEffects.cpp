/*
 * Drives the lens and shake of the camera on its own object from the speed of the followed body. A
 * target change stores the body, and Update reads its speed each frame and passes it to Apply.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraSpeedEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/BodyExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"

namespace VOXA {

void CameraSpeedEffects::Awake() {
    _camera = gameObject().GetComponent<engine::VirtualCamera>();
    _noise = gameObject().GetComponent<engine::CameraNoise>();
}

void CameraSpeedEffects::OnEnable() {
    VOXAEvents::OnCameraTargetChanged.AddListener(*this,
                                                  &CameraSpeedEffects::OnCameraTargetChanged);
}

void CameraSpeedEffects::OnDisable() {
    VOXAEvents::OnCameraTargetChanged.RemoveListener(*this,
                                                     &CameraSpeedEffects::OnCameraTargetChanged);
}

void CameraSpeedEffects::OnCameraTargetChanged(engine::Transform* target) {
    IRigidbody* body = target ? target->gameObject().GetComponent<IRigidbody>() : nullptr;
    // Casts across from the interface to the component that implements it. A target without a body
    // gives null, and the lens and shake then keep their last values.
    _rigid = dynamic_cast<engine::Component*>(body);
}

void CameraSpeedEffects::Update() {
    if (const auto* body = dynamic_cast<const IRigidbody*>(_rigid.get())) {
        Apply(Extensions::BodyExtensions::SpeedInKPH(*body));
    }
}

void CameraSpeedEffects::Apply(float kmh) {
    if (engine::VirtualCamera* camera = _camera.get()) {
        // With the default curves, 100 km/h gives a field of view of 62.5 and shake gains of
        // 0.125.
        camera->lens.fieldOfView = fovCurve.Evaluate(kmh);
    }
    if (engine::CameraNoise* noise = _noise.get()) {
        noise->amplitudeGain = amplitudeGainCurve.Evaluate(kmh);
        noise->frequencyGain = frequencyGainCurve.Evaluate(kmh);
    }
}

void CameraSpeedEffects::RemapReferences(const engine::ObjectRemap& remap) {
    _camera = remap.Remap(_camera);
    _noise = remap.Remap(_noise);
    // Left empty, so the effects rest until the next target change.
    _rigid = nullptr;
}

}  // namespace VOXA
