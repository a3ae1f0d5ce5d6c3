/*
 * Moves the minimap camera with its target and sets its view size. The camera-target event stores
 * the target's transform and its IRigidbody; LateUpdate then reads both, with the minimap settings
 * deciding whether position, rotation and speed have an effect. Without settings the camera is
 * left as it is.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/BodyExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void MinimapCamera::Start() {
    _camera = GetComponent<engine::Camera>();
}

void MinimapCamera::OnEnable() {
    VOXAEvents::OnCameraTargetChanged.AddListener(*this, &MinimapCamera::OnCameraTargetChanged);
}

void MinimapCamera::OnDisable() {
    VOXAEvents::OnCameraTargetChanged.RemoveListener(*this, &MinimapCamera::OnCameraTargetChanged);
}

void MinimapCamera::OnCameraTargetChanged(engine::Transform* target) {
    _target = target;
    // The body is looked up here, once per target change, so LateUpdate need not search for it. A
    // null target clears both references.
    _targetRigid = target ? target->gameObject().GetComponent<IRigidbody>() : nullptr;
}

// The fixed size ignores the speed; the curve is read with km/h on its input axis.
float MinimapCamera::SizeFor(const MinimapSettings& settings, float speedKmh) {
    return settings.zoomWithSpeed ? settings.speedVsZoomCurve.Evaluate(speedKmh)
                                  : settings.orthographicSize;
}

void MinimapCamera::LateUpdate() {
    const VOXACore* core = VOXACore::Instance();
    const MinimapSettings* settings =
        core ? core->GeneralSettings().minimapSettings.get() : nullptr;
    if (settings == nullptr) {
        return;
    }
    if (const engine::Transform* target = _target.get()) {
        if (settings->followPosition) {
            transform().SetPosition(target->position() + engine::Vector3(0.0f, kHeight, 0.0f));
        }
        if (settings->followRotation) {
            // Just the yaw comes from the target; the camera's own x and z angles are passed back
            // in.
            const engine::Vector3 own = transform().eulerAngles();
            transform().SetRotation(engine::Quat::Euler(own.x, target->eulerAngles().y, own.z));
        }
    }
    const IRigidbody* body = _targetRigid.get();
    // Without a body the speed counts as 0, so the size is still set when there is no target.
    const float speed = body ? Extensions::BodyExtensions::SpeedInKPH(*body) : 0.0f;
    if (engine::Camera* camera = _camera.get()) {
        camera->SetOrthographicSize(SizeFor(*settings, speed));
    }
}

void MinimapCamera::RemapReferences(const engine::ObjectRemap& remap) {
    _camera = remap.Remap(_camera);
    _target = remap.Remap(_target);
    _targetRigid = remap.Remap(_targetRigid);
}

}  // namespace VOXA
