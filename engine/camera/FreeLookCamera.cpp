/*
 * Turns the two axes into a follow offset for the virtual camera. Each update moves the axes
 * first, then overwrites the body's binding mode and offset, so values set there by hand do not
 * last.
 */
#include "engine/camera/FreeLookCamera.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

Vector3 FreeLookCamera::OrbitOffset() const {
    const float y = std::clamp(m_YAxis.value, 0.0f, 1.0f);
    // Below the middle ring the bottom ring blends in, above it the top ring.
    const Orbit& far = y < 0.5f ? bottomRig : topRig;
    // Distance from the middle ring: y = 0.25 gives 0.5, which with the default rings is height
    // 0.9 and radius 4.25.
    const float t = y < 0.5f ? 1.0f - y * 2.0f : (y - 0.5f) * 2.0f;
    const float height = Mathf::Lerp(middleRig.height, far.height, t);
    const float radius = Mathf::Lerp(middleRig.radius, far.radius, t);
    return Quat::AngleAxis(m_XAxis.value, Vec3::Up) * Vector3{0.0f, height, -radius};
}

void FreeLookCamera::Update() {
    const float dt = Time::deltaTime();
    m_XAxis.Update(dt);
    m_YAxis.Update(dt);
    if (auto* camera = GetComponent<VirtualCamera>()) {
        camera->body.bindingMode = BindingMode::WorldSpace;
        camera->body.followOffset = OrbitOffset();
    }
}

}  // namespace engine
