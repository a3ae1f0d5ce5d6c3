#pragma once
// The engine facility that knows every enabled virtual camera, in the order they were enabled,
// so that a brain can pick the one to show without walking the scenes. Cameras add themselves
// when enabled and leave when disabled.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class VirtualCamera;

class VirtualCameraRegistry : public System {
public:
    // Returns the camera's activation order: larger for later enablings.
    long Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

    // The enabled camera of highest priority; on equal priority the one enabled last. None
    // when no camera is enabled.
    VirtualCamera* Highest() const;
    std::vector<VirtualCamera*> cameras() const;

private:
    std::vector<Ref<VirtualCamera>> cameras_;
    long nextOrder_ = 0;
};

}  // namespace engine
