/*
 * Draws the scene once more for each on-demand reflection, with control running through
 * OnWillRenderObject. MirrorObjects first supplies the texture and a disabled camera kept per
 * source camera, then the reflection matrix turns the source's view into the mirrored one.
 * CameraSpacePlane expresses the surface in that mirrored view for the oblique projection, so the
 * view matrix has to be set before it is called. The finished texture then goes to the materials,
 * and OnDisable gives up the texture and cameras, which the next draw makes again.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Reflection/ReflectiveSurface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace VOXA {
namespace {

// Layer 4 (water in the kit's layer list) never shows in a reflection.
constexpr int kNeverReflected = 1 << 4;

}  // namespace

// Copies the settings only. The texture, the camera map and the render count start fresh, so a
// copied surface makes its own cameras and OnDisable on one copy does not destroy those of the
// other.
ReflectiveSurface::ReflectiveSurface(const ReflectiveSurface& other)
    : engine::Behaviour(other),
      cam(other.cam),
      m_ReflectLayers(other.m_ReflectLayers),
      reflectionQuality(other.reflectionQuality),
      m_ClipPlaneOffset(other.m_ClipPlaneOffset),
      m_DisablePixelLights(other.m_DisablePixelLights) {}

void ReflectiveSurface::RemapReferences(const engine::ObjectRemap& remap) {
    cam = remap.Remap(cam);
}

// A value outside the enum falls through to the Low size of 256.
int ReflectiveSurface::TextureSize(ReflectionQuality quality) {
    switch (quality) {
        case ReflectionQuality::Medium:
            return 512;
        case ReflectionQuality::High:
            return 1024;
        case ReflectionQuality::Low:
        default:
            return 256;
    }
}

// Sends a point p to p - 2(n·p + d)n, which is a true reflection only if the normal (a, b, c) has
// length 1. Example: the plane y = 3 is (0, 1, 0, -3), which gives r[1][1] = -1 and r[3][1] = 6,
// so a point at y = 5 lands at y = 1.
engine::Matrix4x4 ReflectiveSurface::CalculateReflectionMatrix(const engine::Vector4& plane) {
    const float a = plane.x;
    const float b = plane.y;
    const float c = plane.z;
    const float d = plane.w;
    engine::Matrix4x4 r{1.0f};
    // GLM is column-major: r[column][row].
    r[0][0] = 1.0f - 2.0f * a * a;
    r[1][0] = -2.0f * a * b;
    r[2][0] = -2.0f * a * c;
    r[3][0] = -2.0f * a * d;
    r[0][1] = -2.0f * b * a;
    r[1][1] = 1.0f - 2.0f * b * b;
    r[2][1] = -2.0f * b * c;
    r[3][1] = -2.0f * b * d;
    r[0][2] = -2.0f * c * a;
    r[1][2] = -2.0f * c * b;
    r[2][2] = 1.0f - 2.0f * c * c;
    r[3][2] = -2.0f * c * d;
    r[0][3] = 0.0f;
    r[1][3] = 0.0f;
    r[2][3] = 0.0f;
    r[3][3] = 1.0f;
    return r;
}

// Null when no camera was made for this source or when its reference no longer yields one;
// MirrorObjects makes a new camera in both cases.
engine::Camera* ReflectiveSurface::ReflectionCamera(const engine::Camera& source) const {
    const auto found = m_ReflectionCameras.find(&source);
    return found == m_ReflectionCameras.end() ? nullptr : found->second.get();
}

engine::Camera& ReflectiveSurface::MirrorObjects(engine::Camera& source) {
    m_TextureSize = TextureSize(reflectionQuality);
    // The old size is 0 at first and after OnDisable, so it matches none of the sizes TextureSize
    // gives. A quality change replaces the texture but keeps the cameras, which receive the
    // current texture before each render.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        m_ReflectionTexture =
            std::make_shared<engine::RenderTexture>(m_TextureSize, m_TextureSize, 16);
        m_ReflectionTexture->SetName("__MirrorReflection" + std::to_string(GetInstanceID()));
        m_OldReflectionTextureSize = m_TextureSize;
    }
    if (engine::Camera* made = ReflectionCamera(source)) {
        return *made;
    }
    engine::GameObject& object =
        engine::GameObject::Create("Mirror Refl Camera id" + std::to_string(GetInstanceID()) +
                                   " for " + std::to_string(source.GetInstanceID()));
    object.transform().SetPositionAndRotation(transform().position(), transform().rotation());
    engine::Camera& reflection = object.AddComponent<engine::Camera>();
    // Renders only on demand.
    reflection.SetEnabled(false);
    // Keyed by the source camera's address, so switching `cam` to another camera adds an entry and
    // keeps the earlier one for reuse until OnDisable.
    m_ReflectionCameras[&source] = reflection;
    return reflection;
}

engine::Vector4 ReflectiveSurface::CameraSpacePlane(const engine::Camera& camera,
                                                    const engine::Vector3& pos,
                                                    const engine::Vector3& normal) const {
    // Lifts the plane slightly along the normal, by the same offset that OnWillRenderObject builds
    // into the mirror plane, so the clip plane and the mirror plane coincide.
    const engine::Vector3 offsetPos = pos + normal * m_ClipPlaneOffset;
    const engine::Matrix4x4 m = camera.worldToCameraMatrix();
    const engine::Vector3 cpos = engine::Vector3(m * engine::Vector4(offsetPos, 1.0f));
    // With w = 0 the matrix only turns the normal; with w = 1, as for the point above, the
    // camera's translation would be added to it.
    engine::Vector3 cnormal = engine::Vector3(m * engine::Vector4(normal, 0.0f));
    const float length = engine::Vec3::Magnitude(cnormal);
    // A normal that is almost zero becomes exactly zero instead of being divided by a tiny length.
    cnormal = length > 1e-5f ? cnormal / length : engine::Vector3(0.0f);
    // The last component makes the plane equation zero at the offset point.
    return engine::Vector4(cnormal, -engine::Vec3::Dot(cpos, cnormal));
}

void ReflectiveSurface::OnWillRenderObject() {
    const engine::Renderer* surface = GetComponent<engine::Renderer>();
    engine::Camera* source = cam.get();
    // All conditions are tested before the flag is raised, so this return leaves it untouched. The
    // flag is static and thus shared by all surfaces: a surface drawn during another's reflection
    // render stops here.
    if (!enabled() || surface == nullptr || !surface->enabled() ||
        surface->sharedMaterials().empty() || !surface->sharedMaterials()[0] || source == nullptr ||
        s_InsideRendering) {
        return;
    }
    // Stays raised until the last statement, so a return added in between would have to lower it
    // or no surface would render a reflection again.
    s_InsideRendering = true;
    engine::Camera& reflection = MirrorObjects(*source);

    const engine::Vector3 pos = transform().position();
    const engine::Vector3 normal = transform().up();

    reflection.SetClearFlags(source->clearFlags());
    reflection.SetBackgroundColor(source->backgroundColor());
    reflection.SetSkyboxMaterial(source->skyboxMaterial());
    reflection.SetFarClipPlane(source->farClipPlane());
    reflection.SetNearClipPlane(source->nearClipPlane());
    reflection.SetOrthographic(source->orthographic());
    reflection.SetFieldOfView(source->fieldOfView());
    reflection.SetAspect(source->aspect());
    reflection.SetOrthographicSize(source->orthographicSize());

    // Plane constant for the raised surface. With the normal straight up, the surface at y = 3 and
    // an offset of 0.02, d is -3.02, and a camera at y = 5 is mirrored to y = 1.04.
    const float d = -engine::Vec3::Dot(normal, pos) - m_ClipPlaneOffset;
    const engine::Matrix4x4 mirror = CalculateReflectionMatrix(engine::Vector4(normal, d));
    // The mirror stands on the right, so world points are reflected first and then seen through
    // the source's view.
    reflection.SetWorldToCameraMatrix(source->worldToCameraMatrix() * mirror);
    const engine::Vector4 clipPlane = CameraSpacePlane(reflection, pos, normal);
    reflection.ResetProjectionMatrix();
    reflection.SetProjectionMatrix(source->CalculateObliqueMatrix(clipPlane));
    // With the default m_ReflectLayers of -1 the mask holds every bit except 16.
    reflection.SetCullingMask(~kNeverReflected & m_ReflectLayers);
    reflection.SetTargetTexture(m_ReflectionTexture);

    engine::RenderSettings& settings = engine::RenderSettings::current();
    const bool oldCulling = settings.invertCulling;
    // A reflection reverses the winding of triangles, so without this the front faces would be
    // culled and the back faces drawn. The setting is shared, which is why the old value is put
    // back after the render.
    settings.invertCulling = true;
    const engine::Vector3 sourcePos = source->transform().position();
    const engine::Vector3 angles = source->transform().eulerAngles();
    reflection.transform().SetPositionAndRotation(
        engine::Vector3(mirror * engine::Vector4(sourcePos, 1.0f)),
        engine::Quat::Euler(0.0f, angles.y, angles.z));
    reflection.Render();
    reflection.transform().SetPosition(sourcePos);
    settings.invertCulling = oldCulling;
    ++_renders;

    engine::Renderer* drawn = GetComponent<engine::Renderer>();
    // Only slot 0 was checked at the top, so later slots may be empty and are skipped, as are
    // materials without the property.
    for (const auto& material : drawn->sharedMaterials()) {
        if (material && material->HasProperty("_ReflectionTex")) {
            material->SetTexture("_ReflectionTex", m_ReflectionTexture);
        }
    }
    s_InsideRendering = false;
}

// Resetting the size along with the texture keeps the two in step. Cameras that are already gone
// are skipped, and the map is cleared so that no stale entry is found when the surface is drawn
// again.
void ReflectiveSurface::OnDisable() {
    m_ReflectionTexture.reset();
    m_OldReflectionTextureSize = 0;
    for (auto& [source, ref] : m_ReflectionCameras) {
        if (engine::Camera* camera = ref.get()) {
            engine::DestroyImmediate(camera->gameObject());
        }
    }
    m_ReflectionCameras.clear();
}

}  // namespace VOXA
