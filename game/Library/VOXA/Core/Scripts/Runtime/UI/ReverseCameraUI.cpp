/*
 * Two events drive the alpha of one canvas group: the perspective change tells whether the view
 * wants the indicator, the camera-look input whether the rider looks back. Each handler stores its
 * own flag and reads the other's before it writes, so the two events may arrive in either order.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ReverseCameraUI.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"

namespace VOXA {

void ReverseCameraUI::OnEnable() {
    InputManager::CameraLookEvent.AddListener(*this, &ReverseCameraUI::OnCameraLook);
    VOXAEvents::OnCameraPerspectiveChanged.AddListener(
        *this, &ReverseCameraUI::OnCameraPerspectiveChanged);
}

void ReverseCameraUI::OnDisable() {
    InputManager::CameraLookEvent.RemoveListener(*this, &ReverseCameraUI::OnCameraLook);
    VOXAEvents::OnCameraPerspectiveChanged.RemoveListener(
        *this, &ReverseCameraUI::OnCameraPerspectiveChanged);
}

void ReverseCameraUI::OnCameraPerspectiveChanged(CameraPerspective& perspective) {
    _active = perspective.reverseCameraOnUI;
    // While the rider looks back nothing is written; the look event that ends it shows the
    // indicator if the new view wants it.
    if (!_isLookingBack) {
        SetAlpha(_active ? 1.0f : 0.0f);
    }
}

void ReverseCameraUI::OnCameraLook(engine::Vector2 look) {
    // Strictly above the threshold: a look.y of 0.5 still counts as looking ahead, 0.6 hides the
    // indicator.
    _isLookingBack = look.y > kLookBackThreshold;
    if (_active) {
        SetAlpha(_isLookingBack ? 0.0f : 1.0f);
    }
}

void ReverseCameraUI::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->SetAlpha(alpha);
    }
}

void ReverseCameraUI::RemapReferences(const engine::ObjectRemap& remap) {
    canvasGroup = remap.Remap(canvasGroup);
}

}  // namespace VOXA
