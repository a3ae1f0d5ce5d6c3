#pragma once
// Makes a flat surface a mirror: whenever the surface is about to be drawn, the scene is
// rendered again from the mirrored position of `cam` into a render texture, with the near
// plane clipped obliquely to the surface so nothing below it shows, and the texture goes to the
// surface's materials as "_ReflectionTex" (the surface's shader samples it). A shared flag
// keeps a reflection render from starting further reflections. Texture and cameras are made
// once and reused; the texture is remade only when the quality's size changes.
#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace VOXA {

enum class ReflectionQuality { Low = 0, Medium = 1, High = 2 };

class ReflectiveSurface : public engine::Behaviour {
public:
    ReflectiveSurface() = default;
    ReflectiveSurface(const ReflectiveSurface& other);
    ReflectiveSurface& operator=(const ReflectiveSurface&) = delete;

    // 256, 512 or 1024 pixels square.
    static int TextureSize(ReflectionQuality quality);
    // The mirror matrix of the plane (a, b, c, d).
    static engine::Matrix4x4 CalculateReflectionMatrix(const engine::Vector4& plane);

    const std::shared_ptr<engine::RenderTexture>& ReflectionTexture() const {
        return m_ReflectionTexture;
    }
    engine::Camera* ReflectionCamera(const engine::Camera& source) const;
    // Reflection renders made since the surface was created.
    int Renders() const { return _renders; }

    void OnWillRenderObject() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<engine::Camera> cam;
    int m_ReflectLayers = -1;
    ReflectionQuality reflectionQuality = ReflectionQuality::Low;
    float m_ClipPlaneOffset = 0.02f;
    bool m_DisablePixelLights = true;

private:
    engine::Camera& MirrorObjects(engine::Camera& source);
    engine::Vector4 CameraSpacePlane(const engine::Camera& camera, const engine::Vector3& pos,
                                     const engine::Vector3& normal) const;

    static inline bool s_InsideRendering = false;

    std::map<const engine::Camera*, engine::Ref<engine::Camera>> m_ReflectionCameras;
    std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;
    int m_TextureSize = 256;
    int m_OldReflectionTextureSize = 0;
    int _renders = 0;
};

}  // namespace VOXA
