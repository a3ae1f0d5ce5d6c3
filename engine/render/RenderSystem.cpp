/*
 * Each frame turns the registered cameras, renderers and lights into one RenderView per camera and
 * passes it to the back end. OnRender orders the cameras and runs RenderOne for each, which culls,
 * lets game code react, gathers DrawItems, sorts them, picks lights and builds the shadow casters.
 * The helpers at the top work out the shadow volume and the sort keys. Registration stores each
 * object's list index in its registrySlot_, with -1 for unregistered, and the lists hold plain
 * pointers, so objects must unregister before they die. RenderCamera can re-enter RenderOne in the
 * middle of a frame, which is why the walks around game callbacks use Ref handles.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Upper limit on point lights per view, whatever the quality settings ask for.
constexpr int kMaxPointLights = 4;

// The cast to unsigned keeps the shift free of sign bits when the mask is negative, as with -1 for
// all layers. The layer must be 0 to 31. With mask 5, layer 2 gives 5 >> 2 = 1 and is in, while
// layer 1 gives 2, whose low bit is 0, and is out.
bool InMask(int mask, int layer) {
    return (static_cast<unsigned>(mask) >> layer) & 1u;
}

// Alpha is left alone, so intensity changes brightness and not opacity.
Color Scaled(const Color& c, float s) {
    return Color{c.r * s, c.g * s, c.b * s, c.a};
}

// A sphere around the part of the view that gets shadows: its centre and radius.
void ShadowSphere(const Camera& camera, const Vector3& position, const Vector3& forward,
                  float distance, Vector3& centre, float& radius) {
    // Shadows never need to reach past the far plane. The caller makes sure that distance is above
    // 0, since depth is a divisor below.
    const float depth = std::min(distance, camera.farClipPlane());
    // An orthographic view is a box, so its sphere sits at half the depth and reaches the corners:
    // half depth, half height and half width combined by Pythagoras.
    if (camera.orthographic()) {
        const float h = camera.orthographicSize();
        centre = position + forward * (depth * 0.5f);
        radius =
            std::sqrt(depth * depth * 0.25f + h * h * (1.0f + camera.aspect() * camera.aspect()));
        return;
    }
    // Half the size of the view's cross-section at the shadow depth; lateral2 is the squared
    // distance from the view axis to a corner there.
    const float halfHeight = depth * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * camera.aspect();
    const float lateral2 = halfHeight * halfHeight + halfWidth * halfWidth;
    // The smallest sphere through the far corners that also holds the camera.
    const float along = std::min(depth, (depth * depth + lateral2) / (2.0f * depth));
    // With depth 60, a 60 degree field of view and aspect 1, lateral2 is 2400, along is (3600 +
    // 2400) / 120 = 50 and the radius is sqrt(100 + 2400) = 50, so camera and far corners both lie
    // on the sphere. In very wide views along is held at depth and the camera falls inside it.
    centre = position + forward * along;
    radius = std::sqrt((depth - along) * (depth - along) + lateral2);
}

// World units the light volume extends behind the sphere. RenderOne adds the same value to
// depthRange, so the two must agree.
constexpr float kShadowReachBack = 60.0f;

// Builds the sun's orthographic world-to-clip matrix around the sphere. The radius depends on the
// camera's lens and not on its position or heading, so the texel size stays constant while the
// camera moves, which the snapping relies on.
Matrix4x4 ShadowMatrix(const Vector3& centre, float radius, const Vector3& lightDirection,
                       int resolution) {
    const Vector3 dir = Vec3::Normalized(lightDirection);
    // lookAt breaks down when its up vector is parallel to the view direction, so a nearly
    // vertical sun uses Forward instead.
    const Vector3 up = std::abs(dir.y) > 0.99f ? Vec3::Forward : Vec3::Up;
    // Reaches back from the sphere so that tall casters behind it still throw shadows into it.
    const float back = radius + kShadowReachBack;
    Matrix4x4 view = glm::lookAt(centre - dir * back, centre, up);
    // Moving the volume in whole texels keeps shadow edges from crawling as the camera moves.
    const float texel = 2.0f * radius / static_cast<float>(std::max(resolution, 1));
    // The world origin serves as a fixed reference point: its light-space x and y are rounded to
    // whole texels and the view is shifted by the difference. With radius 50 and 1024 texels, one
    // step is 100 / 1024, about 0.098 units. Depth is not snapped.
    const Vector4 origin = view * Vector4{0.0f, 0.0f, 0.0f, 1.0f};
    const Vector3 snapped{std::round(origin.x / texel) * texel,
                          std::round(origin.y / texel) * texel, origin.z};
    view = glm::translate(Matrix4x4{1.0f}, snapped - Vector3{origin}) * view;
    const Matrix4x4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, back + radius);
    return projection * view;
}

// A round spot that fades to its edge: what particles and trails show without a texture.
std::shared_ptr<Texture2D> SoftDot() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture2D>(kSize, kSize, true);
    texture->SetName("Soft Dot");
    texture->SetWrapMode(TextureWrapMode::Clamp);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1..1, so the dot is symmetric about the middle of the
            // texture. Only alpha varies: squaring the fade gives 232 at the four middle pixels,
            // and the corners, farther than 1 from the centre, clamp to 0.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float fade = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            texture->SetPixel(
                x, y, Color32{255, 255, 255, static_cast<std::uint8_t>(fade * fade * 255.0f)});
        }
    }
    texture->Apply();
    return texture;
}

// Bands of distance that double in depth: 0-4 m, 4-8, 8-16, 16-32, ...
int DistanceBand(float distance) {
    // Distances up to 4, including negative ones from objects behind an orthographic camera's
    // position, go to band 0 and never reach the logarithm. A distance of 5 gives log2(1.25) =
    // 0.32, band 1; 20 gives log2(5) = 2.32, band 3.
    return distance <= 4.0f ? 0 : static_cast<int>(std::log2(distance / 4.0f)) + 1;
}

// Packs shader program, material and mesh so that sorting by the number groups by program first,
// then material, then mesh. Only the low 8 bits of the program and 24 of the material id are kept;
// two states that share a key merely sort as one group, as the key is never used to look anything
// up.
std::uint64_t StateKey(const Material& material, const Mesh& mesh) {
    return (static_cast<std::uint64_t>(material.shader().program()) << 56) ^
           ((material.id() & 0xFFFFFFu) << 32) ^ (mesh.id() & 0xFFFFFFFFu);
}

}  // namespace

// Adds the render system to the engine if it has none yet, so the reference can be asked for at
// any time the engine exists.
RenderSettings& RenderSettings::current() {
    return Engine::Instance().GetOrAddSystem<RenderSystem>().settings();
}

RenderSystem::RenderSystem() : RenderSystem(std::make_unique<NullRenderBackend>()) {}

// A null back end is replaced here, so backend_ can be dereferenced everywhere else without a
// check.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {
    // Text is laid out with the real font's metrics, headless or not, when the font is there.
    if (Font::Find("DejaVuSans")) {
        // The function captures nothing, so it does not depend on this object; the destructor
        // still takes it out again.
        Text::SetMeasure([](const std::vector<TextRun>& runs, float lineSpacing, float wrapWidth) {
            return MeasureText(runs, "DejaVuSans", lineSpacing, wrapWidth);
        });
        installedMeasure_ = true;
    }
}

RenderSystem::~RenderSystem() {
    // Only the system that installed the measure function clears it, which leaves one set by other
    // code in place.
    if (installedMeasure_) {
        Text::SetMeasure({});
    }
    // Objects may outlive the system. Resetting their slots makes them count as unregistered, so
    // they can join another system and a late Unregister does nothing.
    for (Renderer* renderer : renderers_) {
        renderer->registrySlot_ = -1;
    }
    for (Camera* camera : cameras_) {
        camera->registrySlot_ = -1;
    }
    for (Light* light : lights_) {
        light->registrySlot_ = -1;
    }
}

// Registering twice is harmless: an item that already has a slot is left where it is.
template <class T>
void RenderSystem::Add(std::vector<T*>& list, T& item) {
    if (item.registrySlot_ >= 0) {
        return;
    }
    item.registrySlot_ = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
void RenderSystem::RemoveKeepingOrder(std::vector<T*>& list, T& item) {
    if (item.registrySlot_ < 0) {
        return;
    }
    // Cameras and lights are few; their order breaks ties (cameras of equal depth).
    list.erase(list.begin() + item.registrySlot_);
    // Everything after the gap moved down by one, so the stored slots must follow. Removing slot 1
    // of four items turns slots 2 and 3 into 1 and 2.
    for (std::size_t i = static_cast<std::size_t>(item.registrySlot_); i < list.size(); ++i) {
        list[i]->registrySlot_ = static_cast<int>(i);
    }
    item.registrySlot_ = -1;
}

void RenderSystem::Register(Renderer& renderer) {
    Add(renderers_, renderer);
}

void RenderSystem::Unregister(Renderer& renderer) {
    const int slot = renderer.registrySlot_;
    if (slot < 0) {
        return;
    }
    // Swap with the last: scenes end thousands of renderers at once. Draw order does not
    // depend on this list (sorting breaks ties by instance id).
    Renderer* last = renderers_.back();
    // When the renderer is itself the last entry, these lines assign it to its own place. Its slot
    // must therefore be set to -1 after last's slot is written, or it would still look registered.
    renderers_[static_cast<std::size_t>(slot)] = last;
    last->registrySlot_ = slot;
    renderers_.pop_back();
    renderer.registrySlot_ = -1;
}
void RenderSystem::Register(Camera& camera) {
    Add(cameras_, camera);
}
void RenderSystem::Unregister(Camera& camera) {
    RemoveKeepingOrder(cameras_, camera);
}
void RenderSystem::Register(Light& light) {
    Add(lights_, light);
}
void RenderSystem::Unregister(Light& light) {
    RemoveKeepingOrder(lights_, light);
}

// Makes each material on first request and then returns the same one. The reference points into a
// vector that may grow on a later call with a new name, so copy the pointer or use it before
// asking again. The name must not be null.
const std::shared_ptr<Material>& RenderSystem::DefaultMaterial(const char* shaderName) {
    for (const auto& [name, material] : defaults_) {
        if (name == shaderName) {
            return material;
        }
    }
    auto material = std::make_shared<Material>(shaderName, std::string("Default-") + shaderName);
    // Particle shaders get the soft dot here, so they show round spots and not full squares.
    if (std::string_view(shaderName).starts_with("Particle")) {
        material->SetMainTexture(SoftDot());
    }
    defaults_.emplace_back(shaderName, std::move(material));
    return defaults_.back().second;
}

// The flag inFrame_ is up between BeginFrame and EndFrame so that a RenderCamera call from game
// code adds to this frame's totals.
void RenderSystem::OnRender() {
    frameStats_ = RenderStats{};
    inFrame_ = true;
    backend_->BeginFrame(Screen::width(), Screen::height());
    // A snapshot of handles: callbacks during one camera's draw may disable or destroy another,
    // which changes cameras_ and would upset a direct walk over it.
    std::vector<Ref<Camera>> order(cameras_.begin(), cameras_.end());
    // Cameras that draw to textures go first so that later cameras can show the result of this
    // frame. A texture camera of depth 5 thus precedes a screen camera of depth -1. The stable
    // sort keeps registration order for equal depths.
    std::stable_sort(order.begin(), order.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        const bool aTarget = a->targetTexture() != nullptr;
        const bool bTarget = b->targetTexture() != nullptr;
        if (aTarget != bTarget) {
            return aTarget;
        }
        return a->depth() < b->depth();
    });
    for (const Ref<Camera>& camera : order) {
        // Checked again at its turn, because an earlier camera's callbacks may have destroyed or
        // disabled this one.
        if (camera && camera->isActiveAndEnabled()) {
            RenderOne(*camera, frameStats_);
        }
    }
    canvases_.Render(*backend_, frameStats_);
    backend_->EndFrame();
    inFrame_ = false;
    // A renderer counts as visible if at least one camera saw it, so this waits until all of them
    // are done. The flag is then cleared for the next frame; a RenderCamera call between frames
    // sets it too and so counts towards the next OnRender.
    for (Renderer* renderer : renderers_) {
        renderer->isVisible_ = renderer->seenThisFrame_;
        renderer->seenThisFrame_ = false;
        if (renderer->isVisible_) {
            ++frameStats_.visibleRenderers;
        }
    }
    frameStats_.culledRenderers =
        static_cast<int>(renderers_.size()) - frameStats_.visibleRenderers;
    // Published only once complete, so lastFrameStats keeps the previous frame's numbers while a
    // frame is being drawn.
    lastStats_ = frameStats_;
}

// Inside a frame the counts join that frame's; outside one they go to a local that is dropped, and
// lastFrameStats stays as it was.
void RenderSystem::RenderCamera(Camera& camera) {
    if (inFrame_) {
        RenderOne(camera, frameStats_);
        return;
    }
    RenderStats stats;
    RenderOne(camera, stats);
}

// The steps depend on their order: cull, run callbacks, gather geometry, sort, choose lights, then
// shadows, which need the chosen sun. The view and lists are locals, so a nested call for another
// camera does not disturb this one.
void RenderSystem::RenderOne(Camera& camera, RenderStats& stats) {
    const Transform& cameraTransform = camera.transform();
    RenderView view;
    view.worldToCamera = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.cameraPosition = cameraTransform.position();
    view.nearClip = camera.nearClipPlane();
    view.farClip = camera.farClipPlane();
    view.target = camera.targetTexture().get();
    // A screen reported as zero wide or high still yields at least one pixel, and the viewport
    // sizes below are held to the same minimum.
    view.targetWidth = view.target ? view.target->width() : std::max(1, Screen::width());
    view.targetHeight = view.target ? view.target->height() : std::max(1, Screen::height());
    const ViewportRect pixels = camera.pixelRect();
    view.viewportX = static_cast<int>(std::lround(pixels.x));
    view.viewportY = static_cast<int>(std::lround(pixels.y));
    view.viewportWidth = std::max(1, static_cast<int>(std::lround(pixels.width)));
    view.viewportHeight = std::max(1, static_cast<int>(std::lround(pixels.height)));
    view.clearFlags = camera.clearFlags();
    view.backgroundColor = camera.backgroundColor();
    // The camera's own skybox wins over the scene's; the result may be null.
    view.skybox = camera.skyboxMaterial() ? camera.skyboxMaterial().get() : settings_.skybox.get();
    view.invertCulling = settings_.invertCulling;

    RenderCameraInfo info;
    info.camera = &camera;
    info.position = view.cameraPosition;
    info.forward = cameraTransform.forward();
    info.right = cameraTransform.right();
    info.up = cameraTransform.up();
    info.orthographic = camera.orthographic();

    // Built from the world-to-clip matrix, so its planes are in world space and can be tested
    // against world bounds directly.
    const Frustum frustum(view.projection * view.worldToCamera);
    const int mask = camera.cullingMask();
    std::vector<Ref<Renderer>> visible;
    for (Renderer* renderer : renderers_) {
        if (!InMask(mask, renderer->gameObject().layer())) {
            continue;
        }
        if (!frustum.Intersects(renderer->ComputeWorldBounds())) {
            continue;
        }
        // Set before the callbacks and geometry, so a renderer inside the frustum counts as
        // visible even if it ends up drawing nothing.
        renderer->seenThisFrame_ = true;
        visible.emplace_back(renderer);
    }

    // Game code may change what is drawn here (or render another camera): the lists above
    // are walked through handles.
    cameraStack_.push_back(&camera);
    // The component list is copied to handles for each object, because a callback may add or
    // remove components on the very object being walked.
    std::vector<Ref<Component>> components;
    for (const Ref<Renderer>& ref : visible) {
        if (!ref) {
            continue;
        }
        GameObject& object = ref->gameObject();
        components.clear();
        for (const auto& component : object.components()) {
            components.emplace_back(component.get());
        }
        for (const Ref<Component>& component : components) {
            if (component && component->isActiveAndEnabled()) {
                component->OnWillRenderObject();
            }
        }
    }
    // Pops this camera so that currentCamera again gives the outer camera of a nested render, or
    // null.
    cameraStack_.pop_back();

    // Turns one renderer's mesh into a DrawItem per submesh and files it by queue. A null list
    // means that kind is not wanted: the shadow pass passes no transparent list, so transparent
    // materials cast no shadow.
    auto addItems = [&](Renderer& renderer, const Mesh& mesh, const Matrix4x4& localToWorld,
                        std::vector<DrawItem>* opaque, std::vector<DrawItem>* transparent) {
        const auto& materials = renderer.materials_;
        // The default material stands in only when the renderer has no material slots at all, and
        // only for submesh 0. A null slot, or a submesh beyond the slots, is skipped: three
        // submeshes with two materials draw two.
        const char* fallback = materials.empty() ? renderer.defaultShaderName() : nullptr;
        const int layer = SortingLayer::GetLayerValueFromName(renderer.sortingLayerName_);
        // An orthographic view sorts by depth along its forward axis, as sideways offset does not
        // matter there; a perspective view uses the straight distance to the object's origin.
        const float distance = info.orthographic
                                   ? Vec3::Dot(localToWorld[3] - Vector4{info.position, 1.0f},
                                               Vector4{info.forward, 0.0f})
                                   : Vec3::Distance(Vector3{localToWorld[3]}, info.position);
        for (int submesh = 0; submesh < mesh.subMeshCount(); ++submesh) {
            const Material* material = nullptr;
            if (submesh < static_cast<int>(materials.size())) {
                material = materials[static_cast<std::size_t>(submesh)].get();
            } else if (fallback && submesh == 0) {
                material = DefaultMaterial(fallback).get();
            }
            if (!material || mesh.GetTriangles(submesh).empty()) {
                continue;
            }
            DrawItem item;
            item.mesh = &mesh;
            item.submesh = submesh;
            item.material = material;
            // A pointer into the renderer's own property blocks, not a copy.
            item.overrides = renderer.OverridesFor(submesh);
            item.localToWorld = localToWorld;
            item.queue = material->renderQueue();
            item.distance = distance;
            item.receiveShadows = renderer.receiveShadows_;
            item.twoSidedShadow = renderer.shadowCasting_ == ShadowCastingMode::TwoSided;
            item.sortKey = static_cast<std::uint64_t>(renderer.GetInstanceID());
            item.sortingLayer = layer;
            item.sortingOrder = renderer.sortingOrder_;
            if (item.queue < RenderQueue::FirstSorted) {
                if (opaque) {
                    item.distanceBand = DistanceBand(distance);
                    item.stateKey = StateKey(*material, mesh);
                    opaque->push_back(item);
                }
            } else if (transparent) {
                transparent->push_back(item);
            }
        }
    };

    // Each handle is tested again, since the callbacks above may have destroyed or disabled the
    // renderer after it was culled.
    for (const Ref<Renderer>& ref : visible) {
        Renderer* renderer = ref.get();
        if (!renderer || !renderer->isActiveAndEnabled()) {
            continue;
        }
        // A shadows-only renderer is drawn by the shadow pass alone, which prepares it itself.
        if (renderer->shadowCasting_ == ShadowCastingMode::ShadowsOnly) {
            continue;
        }
        Matrix4x4 localToWorld{1.0f};
        const Mesh* mesh = renderer->PrepareGeometry(info, localToWorld);
        if (!mesh) {
            continue;
        }
        addItems(*renderer, *mesh, localToWorld, &view.opaque, &view.transparent);
    }

    // Opaque draws front to back first (so that hidden pixels are rejected before they are
    // shaded), in bands of distance so that neighbours of one material still draw together.
    std::stable_sort(view.opaque.begin(), view.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         // Queue outranks everything. Within one queue, objects at 5 and 7 units
                         // share band 1 and are grouped by state, while one at 10 is in band 2 and
                         // comes after both whatever its material.
                         if (a.queue != b.queue) {
                             return a.queue < b.queue;
                         }
                         if (a.distanceBand != b.distanceBand) {
                             return a.distanceBand < b.distanceBand;
                         }
                         if (a.stateKey != b.stateKey) {
                             return a.stateKey < b.stateKey;
                         }
                         if (a.distance != b.distance) {
                             return a.distance < b.distance;
                         }
                         return a.sortKey < b.sortKey;
                     });
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         // Blending needs far before near, so the distance test is reversed here.
                         // Sorting layer and order come before it, which lets a nearer object be
                         // drawn first when its layer is lower.
                         if (a.queue != b.queue) {
                             return a.queue < b.queue;
                         }
                         if (a.sortingLayer != b.sortingLayer) {
                             return a.sortingLayer < b.sortingLayer;
                         }
                         if (a.sortingOrder != b.sortingOrder) {
                             return a.sortingOrder < b.sortingOrder;
                         }
                         if (a.distance != b.distance) {
                             return a.distance > b.distance;
                         }
                         return a.sortKey < b.sortKey;
                     });

    // Lights: the sun (lights and may cast the shadow map) and the nearest point lights.
    LightingData& lighting = view.lighting;
    lighting.ambientSky = Scaled(settings_.ambientSkyColor, settings_.ambientIntensity);
    lighting.ambientGround = Scaled(settings_.ambientGroundColor, settings_.ambientIntensity);
    lighting.fog = settings_.fog;
    lighting.fogMode = settings_.fogMode;
    lighting.fogColor = settings_.fogColor;
    lighting.fogDensity = settings_.fogDensity;
    lighting.fogStart = settings_.fogStartDistance;
    lighting.fogEnd = settings_.fogEndDistance;
    Light* sun = settings_.sun.get();
    // An assigned sun that is disabled or not directional leaves the scene without one: the search
    // below tests settings_.sun, not this local, so no other light steps in.
    if (sun && (!sun->isActiveAndEnabled() || sun->type() != LightType::Directional)) {
        sun = nullptr;
    }
    std::vector<Light*> points;
    for (Light* light : lights_) {
        if (light->type() == LightType::Directional) {
            // Only a strictly brighter light replaces the current pick, so the first registered
            // wins a tie.
            if (!settings_.sun && (!sun || light->intensity() > sun->intensity())) {
                sun = light;
            }
        } else if (light->intensity() > 0.0f && light->range() > 0.0f) {
            points.push_back(light);
        }
    }
    if (sun) {
        lighting.hasSun = true;
        lighting.sunDirection = Vec3::Normalized(sun->transform().forward());
        lighting.sunColor = Scaled(sun->color(), sun->intensity());
    }
    // A setting of 8 becomes 4 and a negative one becomes 0, which leaves the view without point
    // lights.
    const int pointBudget = std::clamp(QualitySettings::pixelLightCount(), 0, kMaxPointLights);
    // Squared distances give the same order without a square root. Nearness is to the camera, so
    // the chosen lights can change as it moves.
    std::stable_sort(points.begin(), points.end(), [&info](Light* a, Light* b) {
        return Vec3::SqrMagnitude(a->transform().position() - info.position) <
               Vec3::SqrMagnitude(b->transform().position() - info.position);
    });
    for (Light* light : points) {
        if (static_cast<int>(lighting.pointLights.size()) >= pointBudget) {
            break;
        }
        lighting.pointLights.push_back({light->transform().position(), light->range(),
                                        Scaled(light->color(), light->intensity())});
    }

    if (sun && sun->shadows() != LightShadows::None && settings_.shadowDistance > 0.0f) {
        Vector3 centre{0.0f};
        float radius = 1.0f;
        ShadowSphere(camera, info.position, info.forward, settings_.shadowDistance, centre, radius);
        ShadowData& shadows = view.shadows;
        shadows.enabled = true;
        shadows.strength = sun->shadowStrength();
        shadows.bias = sun->shadowBias();
        // The size is held to at least 16 before the matrix and texel size are worked out, so both
        // use the same resolution.
        shadows.resolution = std::max(16, settings_.shadowResolution);
        shadows.lightViewProjection =
            ShadowMatrix(centre, radius, lighting.sunDirection, shadows.resolution);
        // The length of the light volume from near to far: radius + reach behind the centre and
        // radius in front. A radius of 50 gives 160.
        shadows.depthRange = 2.0f * radius + kShadowReachBack;
        shadows.texelSize = 2.0f * radius / static_cast<float>(shadows.resolution);
        const Frustum lightVolume(shadows.lightViewProjection);
        // Goes through all renderers again, not just the visible ones, because an object out of
        // view can still throw its shadow into it. Casters must pass the masks of both the camera
        // and the sun.
        for (Renderer* renderer : renderers_) {
            if (renderer->shadowCasting_ == ShadowCastingMode::Off ||
                !InMask(mask, renderer->gameObject().layer()) ||
                !InMask(sun->cullingMask(), renderer->gameObject().layer()) ||
                !lightVolume.Intersects(renderer->ComputeWorldBounds())) {
                continue;
            }
            Matrix4x4 localToWorld{1.0f};
            const Mesh* mesh = renderer->PrepareGeometry(info, localToWorld);
            if (mesh) {
                addItems(*renderer, *mesh, localToWorld, &shadows.casters, nullptr);
            }
        }
        // Ordered by instance id alone; the stable sort keeps the submeshes of one renderer in
        // sequence.
        std::stable_sort(
            shadows.casters.begin(), shadows.casters.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.sortKey < b.sortKey; });
    }

    ++stats.cameras;
    // The view is a local, so the back end must finish with it, and with the pointers in it,
    // before returning.
    backend_->Render(view, stats);
}

}  // namespace engine
