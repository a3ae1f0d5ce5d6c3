/*
 * Turns a free-look camera by pointer drags over a control area or by look input, and lets it
 * rotate slowly when neither is active. Drag and look events fill two separate stores, and the
 * camera's input provider pulls from them through TakeLookValue. The provider is switched on while
 * a drag runs and off otherwise, and switching it off clears both stores.
 */
#include "game/Scenes/GarageManager/FreelookCamController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"

void FreelookCamController::Start() {
    imgCamControlArea = GetComponent<engine::Image>();
    if (engine::VirtualCamera* camera = baseCamera.get()) {
        if (auto* freeLook = camera->GetComponent<engine::FreeLookCamera>()) {
            TakeProvider(*freeLook);
        }
    }
}

void FreelookCamController::OnEnable() {
    VOXA::InputManager::CameraLookEvent.AddListener(*this, &FreelookCamController::OnLook);
    ToggleInputProvider(false);
}

void FreelookCamController::OnDisable() {
    VOXA::InputManager::CameraLookEvent.RemoveListener(*this, &FreelookCamController::OnLook);
    ToggleInputProvider(false);
}

// The provider keeps the callback, so it captures a Ref and not a raw this: once the controller is
// gone, the callback returns zero input.
void FreelookCamController::TakeProvider(engine::FreeLookCamera& camera) {
    freeLookCam = camera;
    inputProvider = camera.GetComponent<engine::CameraInputProvider>();
    if (engine::CameraInputProvider* provider = inputProvider.get()) {
        engine::Ref<FreelookCamController> self(*this);
        provider->source = [self] {
            FreelookCamController* owner = self.get();
            return owner ? owner->TakeLookValue() : engine::Vector2{0.0f, 0.0f};
        };
    }
}

void FreelookCamController::SetCamera(engine::VirtualCamera* camera) {
    baseCamera = camera;
    auto* freeLook = camera ? camera->GetComponent<engine::FreeLookCamera>() : nullptr;
    if (freeLook == nullptr) {
        return;  // a plain camera keeps the last free-look camera's control
    }
    TakeProvider(*freeLook);
    // The new camera starts with its provider off, so it takes no input until a drag switches it
    // on.
    if (engine::CameraInputProvider* provider = inputProvider.get()) {
        provider->SetEnabled(false);
    }
}

void FreelookCamController::ToggleInputProvider(bool on) {
    engine::CameraInputProvider* provider = inputProvider.get();
    if (provider == nullptr) {
        return;
    }
    provider->SetEnabled(on);
    // Clearing the stores and both axis values stops leftover input from turning the camera when
    // the provider is next switched on.
    if (!on) {
        _input = {0.0f, 0.0f};
        _dragInput = {0.0f, 0.0f};
        if (engine::FreeLookCamera* camera = freeLookCam.get()) {
            camera->m_XAxis.inputAxisValue = 0.0f;
            camera->m_YAxis.inputAxisValue = 0.0f;
        }
    }
}

void FreelookCamController::OnLook(engine::Vector2 value) {
    const engine::CameraInputProvider* provider = inputProvider.get();
    if (provider != nullptr && provider->enabled()) {
        _input = value;
    }
}

// Switching off first drops old input; OnDrag then starts the drag at once if the press lies
// inside the control area.
void FreelookCamController::OnPointerDown(engine::PointerEventData& eventData) {
    ToggleInputProvider(false);
    OnDrag(eventData);
}

void FreelookCamController::OnDrag(engine::PointerEventData& eventData) {
    const engine::Image* image = imgCamControlArea.get();
    const auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr ||
        !engine::RectTransformUtility::ScreenPointToLocalPoint(*rect, eventData.position)) {
        return;
    }
    // The provider is switched on once per drag, before the first delta is added. Deltas add up
    // until they are read: two moves right of half kDragPixelsForFullInput each give x = -1.
    if (!isDragging) {
        isDragging = true;
        ToggleInputProvider(true);
    }
    // Dragging right turns the bike to the right: the camera goes round to its left.
    _dragInput += engine::Vector2{-eventData.delta.x / kDragPixelsForFullInput,
                                  -eventData.delta.y / kDragPixelsForFullInput};
}

void FreelookCamController::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    isDragging = false;
    ToggleInputProvider(false);
    // ToggleInputProvider returns early when the camera has no provider, so the axes are also
    // zeroed here for that case.
    if (engine::FreeLookCamera* camera = freeLookCam.get()) {
        camera->m_XAxis.inputAxisValue = 0.0f;
        camera->m_YAxis.inputAxisValue = 0.0f;
    }
}

// Look input wins and is kept, as a held stick goes on turning the camera until a zero event
// arrives. Drag is used up by the read, so a pointer held still adds nothing more.
engine::Vector2 FreelookCamController::TakeLookValue() {
    if (_input.x != 0.0f || _input.y != 0.0f) {
        return _input;
    }
    const engine::Vector2 drag = _dragInput;
    _dragInput = {0.0f, 0.0f};
    return drag;
}

void FreelookCamController::Update() {
    engine::FreeLookCamera* camera = freeLookCam.get();
    const engine::VirtualCamera* base = baseCamera.get();
    const bool baseIsFreeLook =
        base != nullptr && base->GetComponent<engine::FreeLookCamera>() != nullptr;
    if (isDragging || !baseIsFreeLook || camera == nullptr || !camera->isActiveAndEnabled() ||
        _input.x != 0.0f || _input.y != 0.0f) {
        return;
    }
    // Scaling by the frame time keeps the turn rate independent of the frame rate: a speed of 10
    // over a 0.02 s frame adds 0.2.
    camera->m_XAxis.value = camera->m_XAxis.Clamped(camera->m_XAxis.value +
                                                    autoRotateSpeed * engine::Time::deltaTime());
}

// A new Ref field needs its own line here, or a copied object would keep pointing at the
// original's parts.
void FreelookCamController::RemapReferences(const engine::ObjectRemap& remap) {
    imgCamControlArea = remap.Remap(imgCamControlArea);
    baseCamera = remap.Remap(baseCamera);
    freeLookCam = remap.Remap(freeLookCam);
    inputProvider = remap.Remap(inputProvider);
}
