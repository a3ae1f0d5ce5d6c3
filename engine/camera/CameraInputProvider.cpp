/*
 * Each update overwrites the axes' input values instead of adding to them; the axes themselves
 * move in FreeLookCamera::Update.
 */
#include "engine/camera/CameraInputProvider.h"

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"

namespace engine {

void CameraInputProvider::Update() {
    auto* freeLook = GetComponent<FreeLookCamera>();
    if (!source || freeLook == nullptr) {
        return;
    }
    const Vector2 look = source();
    freeLook->m_XAxis.inputAxisValue = look.x * gain.x;
    freeLook->m_YAxis.inputAxisValue = look.y * gain.y;
}

}  // namespace engine
