#pragma once
// A camera draws the renderers on its culling-mask layers that fall inside its view volume,
// to the screen or to its target texture. Every enabled camera renders each frame: those with
// a target texture first, then the screen cameras, each group by depth (lowest first).
// Looks along its transform's forward (+Z). Matrices follow OpenGL: the camera-space view
// looks down -Z, clip space is -1..1 on every axis. Screen points are pixels from the bottom
// left; their z is the distance in front of the camera in world units.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderView.h"

namespace engine {

class Material;
class RenderTexture;

// A part of the target in 0..1 units (viewport) or pixels, from the bottom left.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    bool operator==(const ViewportRect&) const = default;
};

class Camera final : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);                 // clamped to 1e-5..179
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance);
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units, when orthographic.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    // Width over height: the pixel rectangle's unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspect_ = 0.0f; }

    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // Bit per layer; every layer by default.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // The part of the target drawn into, 0..1 (clamped).
    const ViewportRect& rect() const { return rect_; }
    void SetRect(const ViewportRect& rect);

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
    // This camera's sky instead of RenderSettings::skybox (null: the global one).
    const std::shared_ptr<Material>& skyboxMaterial() const { return skybox_; }
    void SetSkyboxMaterial(std::shared_ptr<Material> material) { skybox_ = std::move(material); }

    // The target's size (the screen's without a target) times rect, in pixels.
    ViewportRect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // From the transform unless set; Reset goes back to following the transform.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix);
    void ResetWorldToCameraMatrix() { customView_ = false; }
    // From the lens settings unless set.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix);
    void ResetProjectionMatrix() { customProjection_ = false; }
    // The projection with its near plane replaced by clipPlane (in camera space, pointing
    // into the visible side), for mirrors and portals.
    Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

    // Draws this camera now, enabled or not.
    void Render();

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // The camera being drawn while OnWillRenderObject runs, else null.
    static Camera* current();
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float aspect_ = 0.0f;  // 0: from the pixel rectangle
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};
    int cullingMask_ = -1;
    ViewportRect rect_;
    std::shared_ptr<RenderTexture> target_;
    std::shared_ptr<Material> skybox_;
    bool customView_ = false;
    bool customProjection_ = false;
    Matrix4x4 view_{1.0f};
    Matrix4x4 projection_{1.0f};
    int registrySlot_ = -1;
};

}  // namespace engine
