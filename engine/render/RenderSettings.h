#pragma once
// The running engine's scene-wide render settings: fog, ambient light, the sky, the sun and
// shadow distance, and culling inversion (for mirrored cameras). Plain values read by the
// render system each frame; RenderSettings::current() gives the running engine's set.
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/RenderView.h"

namespace engine {

class Light;
class Material;

struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    // Light from above and below, blended by a surface's facing.
    Color ambientSkyColor{0.45f, 0.5f, 0.58f, 1.0f};
    Color ambientGroundColor{0.22f, 0.21f, 0.18f, 1.0f};
    float ambientIntensity = 1.0f;

    std::shared_ptr<Material> skybox;
    // The directional light that lights the scene and casts shadows; when empty, the
    // brightest enabled directional light.
    Ref<Light> sun;
    // Shadows are drawn up to this far from the camera; 0 turns them off.
    float shadowDistance = 60.0f;
    // Texels on a side of the shadow map.
    int shadowResolution = 1024;

    // Swaps front and back faces for every camera (a mirrored view).
    bool invertCulling = false;

    // The running engine's settings (made with its render system).
    static RenderSettings& current();
};

}  // namespace engine
