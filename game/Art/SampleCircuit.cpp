/*
 * Turns the meshes and scenery derived from a centre line into a tree of objects under one root.
 * BuildCircuit makes two materials shared by the sections, one for asphalt and one for painted
 * parts, then adds a child per road chunk with its parts below it. BuildScenery fills a separate
 * branch last, from the same line and profile, so that both agree on the road's layout.
 */
#include "game/Art/SampleCircuit.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/Art/TrackScenery.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;

// Road sections of this length: a camera sees a few of them, the shadow pass one or two.
constexpr float kChunkLength = 120.0f;

}  // namespace

std::shared_ptr<engine::Texture2D> AsphaltGrain() {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, true);
    texture->SetName("Asphalt");
    texture->SetFilterMode(engine::FilterMode::Trilinear);
    // The fixed seed gives the same grain each time.
    engine::Random random(11);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Greys run from about 209 to 255, a light variation.
            const float grain = random.Range(0.82f, 1.0f);
            const auto v = static_cast<std::uint8_t>(grain * 255.0f);
            texture->SetPixel(x, y, engine::Color32{v, v, v, 255});
        }
    }
    texture->Apply();
    return texture;
}

void BuildCircuit(GameObject& root, const CentreLine& line, const RoadProfile& profile) {
    auto asphalt = std::make_shared<Material>("Lit", "Asphalt");
    asphalt->SetColor(Color{0.30f, 0.30f, 0.32f, 1.0f});
    asphalt->SetMainTexture(AsphaltGrain());
    asphalt->SetFloat(engine::ShaderID::Glossiness(), 0.15f);
    // No colour is set here: kerb and wall vertices carry alpha 0, which keeps their own paint.
    auto painted = std::make_shared<Material>("Lit", "Kerbs and Walls");
    painted->SetFloat(engine::ShaderID::Glossiness(), 0.2f);

    auto show = [](GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                   const std::shared_ptr<Material>& material, bool castShadows) {
        // A section without bends has an empty kerb mesh and gets no object for it.
        if (mesh->vertexCount() == 0) {
            return;
        }
        GameObject& part = GameObject::CreateChild(parent, name);
        part.AddComponent<engine::MeshFilter>(std::move(mesh));
        part.AddComponent<engine::MeshRenderer>(material).SetShadowCastingMode(
            castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off);
    };
    GameObject& road = GameObject::CreateChild(root, "Road");
    int index = 0;
    for (RoadMeshes& chunk : BuildRoadChunks(line, kChunkLength, profile)) {
        GameObject& section = GameObject::CreateChild(road, "Section " + std::to_string(++index));
        // Only the barriers cast shadows; the surface and kerbs lie almost flat.
        show(section, "Surface", std::move(chunk.surface), asphalt, false);
        show(section, "Kerbs", std::move(chunk.kerbs), painted, false);
        show(section, "Barriers", std::move(chunk.barriers), painted, true);
    }
    GameObject& scenery = GameObject::CreateChild(root, "Scenery");
    BuildScenery(scenery, line, profile);
}

}  // namespace game
