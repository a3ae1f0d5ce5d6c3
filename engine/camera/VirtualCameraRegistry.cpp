/*
 * Keeps references to the enabled cameras and picks the one with the highest priority. A reference
 * can become null, so lookups skip such entries, and Add and Remove sweep them out.
 */
#include "engine/camera/VirtualCameraRegistry.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace engine {

long VirtualCameraRegistry::Add(VirtualCamera& camera) {
    // Enabling again moves the camera to the end of the list and never lists it twice.
    Remove(camera);
    cameras_.emplace_back(camera);
    return ++nextOrder_;
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) {
    std::erase_if(cameras_,
                  [&](const Ref<VirtualCamera>& ref) { return !ref || ref.get() == &camera; });
}

VirtualCamera* VirtualCameraRegistry::Highest() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : cameras_) {
        VirtualCamera* camera = ref.get();
        if (!camera || !camera->isActiveAndEnabled()) {
            continue;
        }
        // Activation orders come from a counter that only grows, so a tie on priority is settled
        // by the later enabling, whatever the list order.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority &&
             camera->activationOrder() > best->activationOrder())) {
            best = camera;
        }
    }
    return best;
}

std::vector<VirtualCamera*> VirtualCameraRegistry::cameras() const {
    std::vector<VirtualCamera*> list;
    for (const Ref<VirtualCamera>& ref : cameras_) {
        if (VirtualCamera* camera = ref.get()) {
            list.push_back(camera);
        }
    }
    return list;
}

}  // namespace engine
