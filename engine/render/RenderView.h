#pragma once
// What the render system hands a back end for one camera: matrices, target, clearing, the
// lighting and fog of the frame, the shadow casters, and the draws already culled and sorted.
// Pointers in it stay valid only until the back end's Render call returns.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class ShaderProperties;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    const ShaderProperties* overrides = nullptr;  // the renderer's property block, if any
    Matrix4x4 localToWorld{1.0f};
    int queue = 0;
    float distance = 0.0f;  // from the camera, for sorting
    bool receiveShadows = true;
    bool twoSidedShadow = false;
    int sortingLayer = 0;  // transparent draws: layer value, then order, then distance
    int sortingOrder = 0;
    std::uint64_t sortKey = 0;  // the renderer's instance id: ties drawn the same way every run
    // Opaque draws: a band of distance, then the material and mesh state, worked out once for
    // the sort.
    int distanceBand = 0;
    std::uint64_t stateKey = 0;
};

struct PointLightData {
    Vector3 position{0.0f};
    float range = 10.0f;
    Color color = Color::white;  // times intensity
};

struct LightingData {
    bool hasSun = false;
    Vector3 sunDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color sunColor = Color::white;            // times intensity
    Color ambientSky{0.5f, 0.55f, 0.6f, 1.0f};
    Color ambientGround{0.25f, 0.24f, 0.2f, 1.0f};
    std::vector<PointLightData> pointLights;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Color::gray;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
};

struct ShadowData {
    bool enabled = false;
    Matrix4x4 lightViewProjection{1.0f};
    float strength = 1.0f;
    float bias = 0.05f;         // world units
    float depthRange = 100.0f;  // world units the shadow map's depth spans
    float texelSize = 0.05f;    // world units one shadow-map texel covers
    int resolution = 2048;
    std::vector<DrawItem> casters;
};

struct RenderView {
    Matrix4x4 worldToCamera{1.0f};
    Matrix4x4 projection{1.0f};
    Vector3 cameraPosition{0.0f};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // Pixels of the target (the screen when target is null), origin at the bottom left.
    int viewportX = 0;
    int viewportY = 0;
    int viewportWidth = 1;
    int viewportHeight = 1;
    RenderTexture* target = nullptr;
    int targetWidth = 1;
    int targetHeight = 1;

    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::black;
    const Material* skybox = nullptr;  // drawn when clearFlags is Skybox
    bool invertCulling = false;

    LightingData lighting;
    ShadowData shadows;
    // Queue below RenderQueue::FirstSorted, sorted by state then front to back; the rest
    // back to front.
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
};

}  // namespace engine
