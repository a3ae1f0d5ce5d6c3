/*
 * Switches the garage stage between its virtual cameras by raising one list entry's priority and
 * lowering the others. A requested mode passes through SetupCameraMode, which parks it in the
 * static pending slot until a bike stands, and SetVehicleObject picks it up from there. The camera
 * that wins is also handed to the free-look controller, so that dragging acts on it.
 */
#include "game/Scenes/GarageManager/GarageCamController.h"

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Instantiate.h"
#include "game/Scenes/GarageManager/FreelookCamController.h"

namespace {

// A bike destroyed this frame is as good as gone.
bool Stands(const engine::Ref<engine::GameObject>& bike) {
    return bike && !bike->IsDestroyPending();
}

}  // namespace

void GarageCamController::SetupCameraMode(CameraMode mode) {
    if (!Stands(vehObject)) {
        pendingMode_ = mode;
        return;
    }
    pendingMode_.reset();
    // Must run before the assignment below, since it returns early when the mode equals the
    // current one.
    UpdateFreeLookCamera(mode);
    // Also for a mode no entry serves: asking for it again is then ignored.
    currentCameraMode_ = mode;
}

void GarageCamController::Request(CameraMode mode) {
    if (GarageCamController* cameras = TryGetInstance()) {
        cameras->SetupCameraMode(mode);
    } else {
        pendingMode_ = mode;
    }
}

void GarageCamController::SetVehicleObject(engine::GameObject* bike) {
    vehObject = bike;
    // A waiting mode wins over the current one, and a fresh stage falls back to Main. When a bike
    // is merely swapped the mode stays equal, so the orbit keeps the angle it was turned to.
    CameraMode mode =
        currentCameraMode_ == CameraMode::None ? CameraMode::Main : currentCameraMode_;
    if (pendingMode_) {
        mode = *pendingMode_;
    }
    SetupCameraMode(mode);
}

void GarageCamController::UpdateFreeLookCamera(CameraMode mode) {
    if (mode == currentCameraMode_) {
        return;
    }
    const FreeLookItem* item = GetCameraByMode(mode);
    if (item == nullptr) {
        return;
    }
    SetActiveCamera(*item);
    if (FreelookCamController* control = freelookCamController.get()) {
        control->SetCamera(item->camera.get());
    }
}

const GarageCamController::FreeLookItem* GarageCamController::GetCameraByMode(
    CameraMode mode) const {
    for (const FreeLookItem& item : freelookList) {
        if (item.mode == mode) {
            return &item;
        }
    }
    return nullptr;
}

// The item must be an element of freelookList itself: the loop below compares addresses, so a copy
// would match no entry and its camera would drop from 10 back to 1.
void GarageCamController::SetActiveCamera(const FreeLookItem& item) {
    if (engine::VirtualCamera* camera = item.camera.get()) {
        camera->priority = kActivePriority;
        if (auto* freeLook = camera->GetComponent<engine::FreeLookCamera>()) {
            freeLook->m_XAxis.value = item.xValue;
            freeLook->m_YAxis.value = item.yValue;
        }
    }
    // Entries, not cameras, are compared: a camera that two entries name ends idle.
    for (const FreeLookItem& other : freelookList) {
        if (&other != &item && other.camera) {
            other.camera->priority = kIdlePriority;
        }
    }
}

void GarageCamController::RemapReferences(const engine::ObjectRemap& remap) {
    for (FreeLookItem& item : freelookList) {
        item.camera = remap.Remap(item.camera);
    }
    freelookCamController = remap.Remap(freelookCamController);
    vehObject = remap.Remap(vehObject);
}
