/*
 * Turns a camera's settings and transform into view and projection matrices, and converts points
 * between world, viewport (0..1) and screen pixels. The conversions build on one another: the
 * screen variants go through the viewport ones, which use worldToCameraMatrix and
 * projectionMatrix, so a custom matrix set on the camera affects them too. Sizes are read from the
 * target texture or Screen on each call and not cached. Enabling and disabling enters the camera
 * in RenderSystem's registry, which the static lookups read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {

// registrySlot_ is left out on purpose-built terms: it stays -1 in the copy, which holds no place
// in the registry until its own OnEnable. The target texture and sky material are shared with the
// original, not duplicated.
Camera::Camera(const Camera& other)
    : Component(other),
      fieldOfView_(other.fieldOfView_),
      near_(other.near_),
      far_(other.far_),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      aspect_(other.aspect_),
      depth_(other.depth_),
      clearFlags_(other.clearFlags_),
      backgroundColor_(other.backgroundColor_),
      cullingMask_(other.cullingMask_),
      rect_(other.rect_),
      target_(other.target_),
      skybox_(other.skybox_),
      customView_(other.customView_),
      customProjection_(other.customProjection_),
      view_(other.view_),
      projection_(other.projection_) {}

void Camera::SetFieldOfView(float degrees) {
    // At 0 or 180 degrees the tangent of the half angle is zero or unbounded, and the perspective
    // matrix would degenerate.
    fieldOfView_ = std::clamp(degrees, 1e-5f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
    near_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
    far_ = distance;
}

void Camera::SetAspect(float aspect) {
    // Zero, negative and NaN values all end as 0, the mark for following the pixel rectangle.
    aspect_ = aspect > 0.0f ? aspect : 0.0f;
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) {
        return aspect_;
    }
    const ViewportRect pixels = pixelRect();
    // A rectangle without height, as with a zero-height rect, gives 1 instead of a division by
    // zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetRect(const ViewportRect& rect) {
    ViewportRect r;
    // The corner is clamped first because the size limits depend on it: x 0.75 with width 0.5
    // leaves a width of 0.25. It also keeps 1 - x from going negative, which std::clamp needs for
    // a valid range.
    r.x = Mathf::Clamp01(rect.x);
    r.y = Mathf::Clamp01(rect.y);
    r.width = std::clamp(rect.width, 0.0f, 1.0f - r.x);
    r.height = std::clamp(rect.height, 0.0f, 1.0f - r.y);
    rect_ = r;
}

ViewportRect Camera::pixelRect() const {
    const float w = static_cast<float>(target_ ? target_->width() : Screen::width());
    const float h = static_cast<float>(target_ ? target_->height() : Screen::height());
    return ViewportRect{rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (customView_) {
        return view_;
    }
    const Transform& t = transform();
    // The scale is fixed at one, so a scaled object or parent does not stretch the view.
    const Matrix4x4 cameraToWorld = Mat4::TRS(t.position(), t.rotation(), Vec3::One);
    // The camera looks along +Z in the world and along -Z in OpenGL's camera space.
    return Mat4::Scale(Vector3{1.0f, 1.0f, -1.0f}) * Mat4::Inverse(cameraToWorld);
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& matrix) {
    view_ = matrix;
    customView_ = true;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (customProjection_) {
        return projection_;
    }
    const float a = aspect();
    if (orthographic_) {
        const float h = orthographicSize_;
        // Size 5 at aspect 2 shows 10 units of height and 20 of width.
        return glm::ortho(-h * a, h * a, -h, h, near_, far_);
    }
    return glm::perspective(fieldOfView_ * Mathf::Deg2Rad, a, near_, far_);
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix) {
    projection_ = matrix;
    customProjection_ = true;
}

// Solves for a third row that makes clip z equal -w on the plane, which is where OpenGL's near
// plane lies. The far plane tilts along with it, so depth values differ from those of the plain
// projection.
Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
    Matrix4x4 p = projectionMatrix();
    const auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    // The camera-space point that projects to the far corner on the side the plane's normal leans
    // to.
    const Vector4 corner = Mat4::Inverse(p) * Vector4{sign(clipPlane.x), sign(clipPlane.y), 1, 1};
    const float d = glm::dot(clipPlane, corner);
    // The plane passes through that corner, so no scale exists; the ordinary projection is
    // returned.
    if (d == 0.0f) {
        return p;
    }
    // After scaling, the plane gives 2 at the corner. Less the fourth row's 1 there, clip z
    // becomes 1, so the far plane still touches that corner.
    const Vector4 scaled = clipPlane * (2.0f / d);
    // Third row becomes the plane minus the fourth row (GLM indexes [column][row]).
    for (int column = 0; column < 4; ++column) {
        p[column][2] = scaled[column] - p[column][3];
    }
    return p;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector4 view = worldToCameraMatrix() * Vector4{position, 1.0f};
    const Vector4 clip = projectionMatrix() * view;
    // In perspective, w is 0 for a point level with the camera; the tiny divisor avoids dividing
    // by zero.
    const float w = clip.w != 0.0f ? clip.w : 1e-8f;
    // z is the distance along the view direction, not clip depth, and is negative behind the
    // camera. ViewportToWorldPoint expects this same z.
    return Vector3{(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
    const ViewportRect pixels = pixelRect();
    return Vector3{pixels.x + p.x * pixels.width, pixels.y + p.y * pixels.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
    const ViewportRect pixels = pixelRect();
    // An empty rectangle divides by 1, so the result stays finite.
    const float w = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height > 0.0f ? pixels.height : 1.0f;
    return Vector3{(p.x - pixels.x) / w, (p.y - pixels.y) / h, p.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

// Unprojects the point at both ends of clip depth and walks along that line to the wanted
// distance. This needs no separate case for orthographic or custom projections.
Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
    const Matrix4x4 inverseProjection = Mat4::Inverse(projectionMatrix());
    const float x = p.x * 2.0f - 1.0f;
    const float y = p.y * 2.0f - 1.0f;
    auto unproject = [&](float z) {
        const Vector4 v = inverseProjection * Vector4{x, y, z, 1.0f};
        return Vector3{v} / (v.w != 0.0f ? v.w : 1e-8f);
    };
    // Along the line through the near and far points, where camera-space z is -distance.
    const Vector3 nearPoint = unproject(-1.0f);
    const Vector3 farPoint = unproject(1.0f);
    const float dz = farPoint.z - nearPoint.z;
    // With near 0.3, far 1000 and p.z 10, t is -9.7 / -999.7, about 0.0097. t is not clamped, so
    // distances outside the near and far planes extrapolate along the line.
    const float t = dz != 0.0f ? (-p.z - nearPoint.z) / dz : 0.0f;
    const Vector3 cameraPoint = nearPoint + (farPoint - nearPoint) * t;
    return Mat4::MultiplyPoint(Mat4::Inverse(worldToCameraMatrix()), cameraPoint);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The z passed in is ignored. Two depths one unit apart give the direction, which also works
    // in orthographic views, where the rays are parallel and only their origins differ.
    const Vector3 from = ViewportToWorldPoint(Vector3{position.x, position.y, near_});
    const Vector3 to = ViewportToWorldPoint(Vector3{position.x, position.y, near_ + 1.0f});
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::Render() {
    Engine::Instance().GetOrAddSystem<RenderSystem>().RenderCamera(*this);
}

Camera* Camera::main() {
    if (!Engine::Exists()) {
        return nullptr;
    }
    // GetSystem, unlike the GetOrAddSystem in Render and OnEnable, does not create a render system
    // just to answer a query.
    auto* system = Engine::Instance().GetSystem<RenderSystem>();
    if (!system) {
        return nullptr;
    }
    // With several tagged cameras, the first in the registry's order wins.
    for (Camera* camera : system->cameras()) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::current() {
    if (!Engine::Exists()) {
        return nullptr;
    }
    auto* system = Engine::Instance().GetSystem<RenderSystem>();
    return system ? system->currentCamera() : nullptr;
}

// The list is the caller's own copy, but its pointers own nothing and must not outlive the
// cameras.
std::vector<Camera*> Camera::allCameras() {
    if (!Engine::Exists()) {
        return {};
    }
    auto* system = Engine::Instance().GetSystem<RenderSystem>();
    return system ? system->cameras() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    Engine::Instance().GetOrAddSystem<RenderSystem>().Register(*this);
}

void Camera::OnDisable() {
    // Without a render system there is no registration to undo, so none is created here.
    if (auto* system = Engine::Instance().GetSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine
