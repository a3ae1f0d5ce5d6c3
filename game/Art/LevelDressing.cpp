/*
 * Turns an assembled level's bare road surfaces into drawn objects and surrounds the first road
 * with scenery. DressLevel walks the RoadSurface components, cuts each one's mesh into square
 * areas and gives every area a child object with a material picked by surface name or minimap
 * layer. It then adds the track props, builds a centre line from the first road's sections and
 * hands that line, a matching road profile and the terrain heights to the scenery builder. The
 * centre line is also the return value, so callers must expect null when there is no usable road.
 */
#include "game/Art/LevelDressing.h"

#include <cmath>
#include <map>

#include "engine/core/Transform.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Art/SampleCircuit.h"
#include "game/Art/TrackProps.h"
#include "game/Art/TrackScenery.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"
#include "game/Scenes/LevelBuilder/RoadSurface.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Material;

// Road meshes are cut into squares this wide.
constexpr float kAreaSize = 150.0f;

// The surface's triangles grouped by the square their centre falls in, each group a mesh.
std::vector<std::shared_ptr<engine::Mesh>> CutIntoAreas(const RoadSurfaceMesh& surface) {
    // Keyed by square, x before z, so the areas come out in the same order for the same surface.
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> areas;
    const auto& v = surface.vertices;
    // The bound drops an incomplete last triangle: with 7 indices, i takes 0 and 3, and the
    // seventh index is left out.
    for (std::size_t i = 0; i + 2 < surface.triangles.size(); i += 3) {
        const engine::Vector3 centre =
            (v[surface.triangles[i]] + v[surface.triangles[i + 1]] + v[surface.triangles[i + 2]]) /
            3.0f;
        // Floor rather than a plain cast keeps the squares equal on both sides of zero: x = -10
        // gives -1 and x = 10 gives 0, where truncation would put both in square 0.
        auto& area = areas[{static_cast<int>(std::floor(centre.x / kAreaSize)),
                            static_cast<int>(std::floor(centre.z / kAreaSize))}];
        area.insert(area.end(), surface.triangles.begin() + static_cast<long>(i),
                    surface.triangles.begin() + static_cast<long>(i) + 3);
    }
    // An attribute list counts only when it has one entry per vertex; otherwise the whole surface
    // falls back to up normals, zero UVs or white.
    const bool hasNormals = surface.normals.size() == v.size();
    const bool hasUvs = surface.uvs.size() == v.size();
    const bool hasColors = surface.colors.size() == v.size();
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    for (const auto& [key, triangles] : areas) {
        // Only the vertices this area uses, renumbered.
        std::map<std::uint32_t, std::uint32_t> renumber;
        std::vector<engine::Vector3> positions, normals;
        std::vector<engine::Vector2> uvs;
        std::vector<engine::Color32> colors;
        std::vector<std::uint32_t> indices;
        indices.reserve(triangles.size());
        for (std::uint32_t index : triangles) {
            // The next free number is the count of vertices copied so far. Indices 7, 9, 7 become
            // 0, 1, 0: the second 7 finds its old entry and adds no vertex. A vertex used by two
            // areas is copied into both.
            auto [at, added] =
                renumber.emplace(index, static_cast<std::uint32_t>(positions.size()));
            if (added) {
                positions.push_back(v[index]);
                normals.push_back(hasNormals ? surface.normals[index] : engine::Vec3::Up);
                uvs.push_back(hasUvs ? surface.uvs[index] : engine::Vector2{0.0f});
                colors.push_back(hasColors ? surface.colors[index]
                                           : engine::Color32{255, 255, 255, 255});
            }
            indices.push_back(at->second);
        }
        auto mesh = std::make_shared<engine::Mesh>(surface.name);
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uvs));
        mesh->SetColors(std::move(colors));
        mesh->SetTriangles(std::move(indices));
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

struct SurfaceMaterials {
    std::shared_ptr<Material> asphalt = std::make_shared<Material>("Lit", "Level Asphalt");
    std::shared_ptr<Material> painted = std::make_shared<Material>("Lit", "Level Kerbs and Walls");
    std::shared_ptr<Material> verge = std::make_shared<Material>("Lit", "Level Verges");
    std::shared_ptr<Material> minimap = std::make_shared<Material>("Emissive", "Minimap Road");

    SurfaceMaterials() {
        // The level's meshes carry their colours; the materials add grain and shine.
        asphalt->SetMainTexture(AsphaltGrain());
        asphalt->SetFloat(engine::ShaderID::Glossiness(), 0.15f);
        painted->SetFloat(engine::ShaderID::Glossiness(), 0.2f);
        verge->SetFloat(engine::ShaderID::Glossiness(), 0.05f);
        minimap->SetColor(engine::Color{0.8f, 0.8f, 0.78f, 1.0f});
        minimap->SetColor("_EmissionColor", engine::Color{0.8f, 0.8f, 0.78f, 1.0f});
    }
    // Matches the surface's mesh name exactly; any name other than "Road" or "Verges", "Barriers"
    // included, gets the painted material.
    const std::shared_ptr<Material>& For(const std::string& surface) const {
        if (surface == "Road") {
            return asphalt;
        }
        return surface == "Verges" ? verge : painted;
    }
};

// The centre line through a road's sections.
CentreLine CentreLineOf(const LevelRoad& road) {
    std::vector<CentreLineControlPoint> points;
    points.reserve(road.sections.size());
    for (const RoadSection& section : road.sections) {
        points.push_back({section.position, section.width, section.bank});
    }
    return CentreLine::FromControlPoints(points, road.loop, 2.0f);
}

// A road profile whose barriers stand where the level's do.
RoadProfile ProfileOf(const LevelRoad& road) {
    // Fields not set here keep RoadProfile's defaults.
    RoadProfile profile;
    profile.kerbWidth = road.style.kerbWidth;
    profile.runoff = road.style.vergeWidth;
    profile.barrierHeight = road.style.barrierHeight;
    return profile;
}

}  // namespace

// Call once per level, since earlier areas and scenery are not removed. With no roads, or a line
// of fewer than two samples, it returns null after the surfaces and props are already dressed.
std::shared_ptr<const CentreLine> DressLevel(GameObject& level, const LevelTemplate& data) {
    const SurfaceMaterials materials;
    for (RoadSurface* surface : level.GetComponentsInChildren<RoadSurface>(true)) {
        if (!surface->mesh || surface->mesh->empty()) {
            continue;
        }
        GameObject& object = surface->gameObject();
        // The minimap's copy is seen only by the minimap's camera, flat and bright.
        const bool minimap = object.layer() == LevelLayers::kMiniMap;
        const bool castsShadows = !minimap && surface->mesh->name == "Barriers";
        // Restarts for each surface, giving names such as "Road 1" and "Road 2".
        int index = 0;
        for (auto& mesh : CutIntoAreas(*surface->mesh)) {
            GameObject& area =
                GameObject::Create(surface->mesh->name + " " + std::to_string(++index));
            // The cut vertices keep the surface's own coordinates, so each area hangs under the
            // surface's object.
            area.transform().SetParent(&object.transform(), false);
            // The layer must be passed on, or the minimap's pieces would leave the layer that sets
            // them apart.
            area.SetLayer(object.layer());
            area.AddComponent<engine::MeshFilter>(std::move(mesh));
            area.AddComponent<engine::MeshRenderer>(minimap ? materials.minimap
                                                            : materials.For(surface->mesh->name))
                .SetShadowCastingMode(castsShadows ? engine::ShadowCastingMode::On
                                                   : engine::ShadowCastingMode::Off);
        }
    }
    DressTrackProps(level);
    if (data.roads.empty()) {
        return nullptr;
    }
    // Only the first road gets a centre line and scenery; further roads have just their surfaces.
    auto line = std::make_shared<const CentreLine>(CentreLineOf(data.roads.front()));
    if (line->samples().size() < 2) {
        return nullptr;
    }
    GameObject& scenery = GameObject::Create("Scenery");
    scenery.transform().SetParent(&level.transform(), false);
    SceneryOptions options;
    // The ground drawn is the ground the bikes meet: the level's terrain collider's heights.
    if (const auto* collider = level.GetComponentInChildren<engine::TerrainCollider>(true)) {
        options.terrain = collider->terrainData();
    } else if (!data.terrain.heights.empty()) {
        // Used only when the level has no terrain collider; with no template heights either, the
        // terrain option stays at its default.
        options.terrain = std::make_shared<const engine::TerrainData>(data.terrain);
    }
    BuildScenery(scenery, *line, ProfileOf(data.roads.front()), options);
    return line;
}

}  // namespace game
