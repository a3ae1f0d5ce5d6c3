/*
 * Turns a sampled centre line into the land and objects round a circuit. BuildScenery runs the
 * ground, tree, start area and trackside builders in turn, then adds the sun; each builder fills
 * mesh builders with vertex-coloured shapes and hands the results to Show as child objects. Ground
 * and trees make the same choice between the level's terrain and a height shaped from the line, so
 * trees stand on the ground that is drawn. Layout comes from seeded generators, so the order of
 * the random draws is part of the result. The sky and fog settings are separate and need no centre
 * line.
 */
#include "game/Art/TrackScenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Material;
using engine::MeshBuilder;
using engine::Vector3;
namespace Mathf = engine::Mathf;
namespace Vec3 = engine::Vec3;

void Show(GameObject& object, std::shared_ptr<engine::Mesh> mesh,
          std::shared_ptr<Material> material, bool castShadows) {
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    auto& renderer = object.AddComponent<engine::MeshRenderer>(std::move(material));
    renderer.SetShadowCastingMode(castShadows ? engine::ShadowCastingMode::On
                                              : engine::ShadowCastingMode::Off);
}

// Vertex alpha picks the tint on these materials: 0 keeps the vertex colour, 255 takes the main
// colour and 128 the secondary one.
std::shared_ptr<Material> Plain(const std::string& name, float gloss = 0.1f) {
    auto material = std::make_shared<Material>("Lit", name);
    material->SetFloat(engine::ShaderID::Glossiness(), gloss);
    return material;
}

// Distance in plan from point to the nearest sample of the line.
float PlanDistance(const CentreLine& line, const Vector3& point) {
    // Squared distances are compared and one root is taken at the end. With no samples the result
    // is infinity.
    float best = Mathf::Infinity;
    for (const CentreLineSample& s : line.samples()) {
        const float dx = s.position.x - point.x;
        const float dz = s.position.z - point.z;
        best = std::min(best, dx * dx + dz * dz);
    }
    return std::sqrt(best);
}

// The ground's height at a point. Near the road it lies just under the road's lowest edge
// round there (banking included), so that the road always shows; farther out it follows the
// road's heights weighted by nearness, the way land rolls on between the bends.
float GroundHeight(const CentreLine& line, float x, float z) {
    constexpr float kNear = 30.0f;
    constexpr float kFar = 90.0f;
    float weighted = 0.0f;
    float total = 0.0f;
    float nearest = Mathf::Infinity;
    float floor = Mathf::Infinity;
    const auto& samples = line.samples();
    // Every second sample is enough for a smooth height and halves the work, which is repeated for
    // each grid vertex and tree.
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        const CentreLineSample& s = samples[i];
        const float dx = s.position.x - x;
        const float dz = s.position.z - z;
        const float squared = dx * dx + dz * dz;
        // The added 25 keeps the weight finite on top of a sample: 0.04 at no distance, 0.008 at
        // 10 m.
        const float w = 1.0f / (squared + 25.0f);
        weighted += w * s.position.y;
        total += w;
        nearest = std::min(nearest, squared);
        if (squared < kFar * kFar) {
            // The edge reaches 8 m past the half width. A 12 m road banked at 10 degrees gives an
            // edge of 14 m, so the floor lies about 2.43 + 0.25 = 2.68 m below the centre line.
            const float edge = s.width * 0.5f + 8.0f;
            floor =
                std::min(floor, s.position.y -
                                    std::abs(std::sin(s.banking * Mathf::Deg2Rad)) * edge - 0.25f);
        }
    }
    const float rolling = (total > 0.0f ? weighted / total : 0.0f) - 0.25f;
    // No sample lies within kFar, so there is no road to stay under.
    if (floor == Mathf::Infinity) {
        return rolling;
    }
    const float d = std::sqrt(nearest);
    const float t = Mathf::Clamp01((d - kNear) / (kFar - kNear));
    // Up to 30 m from the road the lower of the two heights holds, which keeps the ground from
    // rising through the road. From there a smooth step leads to the rolling height: at 60 m t is
    // 0.5 and the blend is half and half, and at 90 m it is 1, which meets the early return above
    // without a step.
    return Mathf::Lerp(std::min(floor, rolling), rolling, t * t * (3.0f - 2.0f * t));
}

// The corners of the box round every sample of the line.
std::pair<Vector3, Vector3> SampleBounds(const CentreLine& line) {
    // Starting from inverted infinities lets the first sample set both corners. An empty line
    // would return them unchanged, so BuildScenery turns such lines away first. The box holds the
    // centre line only, not the road's width; callers add their own margin.
    Vector3 low{Mathf::Infinity}, high{-Mathf::Infinity};
    for (const CentreLineSample& s : line.samples()) {
        low = Vec3::Min(low, s.position);
        high = Vec3::Max(high, s.position);
    }
    return {low, high};
}

// Patches of lighter and darker grass; alpha 255 so the material's green tints it.
Color32 GrassShade(float x, float z) {
    // One noise cell is about 83 m wide, which sets the size of the patches. Noise from 0 to 1
    // gives shades from 110 to 230, for example 200 at 0.75. The clamp must come before the cast,
    // since a float outside the byte's range has no defined conversion.
    const float n = Mathf::PerlinNoise(x * 0.012f, z * 0.012f);
    const auto shade =
        static_cast<std::uint8_t>(Mathf::Clamp(170.0f + 120.0f * (n - 0.5f), 110.0f, 255.0f));
    return Color32{shade, shade, shade, 255};
}

// The painted terrain's colours at a height: the grass of the meadows and the grey-brown of the
// gravel run-off along the roads (the first two layers), with the grass's shading. Multiplied by
// a white material, unlike the plain ground's shades of a green one.
Color32 TerrainShade(const engine::TerrainData& terrain, float x, float z) {
    static constexpr std::array<Color, 2> kLayerColours = {Color{0.30f, 0.52f, 0.20f, 1.0f},
                                                           Color{0.50f, 0.45f, 0.37f, 1.0f}};
    const int layer = terrain.DominantLayerAt(x, z);
    // Layers other than the gravel fall back to grass, which also keeps the index inside the
    // two-entry table.
    const Color base = kLayerColours[layer == 1 ? 1 : 0];
    const float shade = static_cast<float>(GrassShade(x, z).r) / 255.0f;
    const auto channel = [shade](float value) {
        // With a grass shade of 170, the green channel becomes 0.52 * 170, stored as 88.
        return static_cast<std::uint8_t>(Mathf::Clamp(value * shade * 255.0f, 0.0f, 255.0f));
    };
    return Color32{channel(base.r), channel(base.g), channel(base.b), 255};
}

// The terrain's own grid, split into triangles as its collider splits it, so the ground seen
// is the ground a bike lands on.
void BuildTerrainMesh(MeshBuilder& b, const engine::TerrainData& terrain) {
    // Vertices go in row by row, and the indices below are computed from that order rather than
    // from what AddVertex returns. The builder must therefore be empty on entry.
    const int columns = terrain.columns;
    for (int r = 0; r < terrain.rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const float x = terrain.origin.x + terrain.cellSize * static_cast<float>(c);
            // The origin is a point in plan, so its y is the world's Z.
            const float z = terrain.origin.y + terrain.cellSize * static_cast<float>(r);
            b.SetColor(TerrainShade(terrain, x, z));
            b.AddVertex({x, terrain.Height(c, r), z}, Vec3::Up, {x / 20.0f, z / 20.0f});
        }
    }
    // With 4 columns, column 1 of row 2 is vertex 2 * 4 + 1 = 9.
    const auto at = [&](int c, int r) { return static_cast<std::uint32_t>(r * columns + c); };
    for (int r = 0; r + 1 < terrain.rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            // Both triangles share the diagonal from (c, r + 1) to (c + 1, r). Cutting the cells
            // the other way would part the drawn surface from the collider wherever a cell is not
            // flat.
            b.AddIndices(at(c, r), at(c, r + 1), at(c + 1, r));
            b.AddIndices(at(c + 1, r), at(c, r + 1), at(c + 1, r + 1));
        }
    }
}

void BuildGround(GameObject& parent, const CentreLine& line, const SceneryOptions& options) {
    auto grass = Plain("Grass", 0.05f);
    grass->SetColor(Color{0.30f, 0.52f, 0.20f, 1.0f});
    GameObject& ground = GameObject::CreateChild(parent, "Ground");
    // A terrain that reports a problem is treated as if there were none, and the ground is shaped
    // from the line instead.
    if (options.terrain && options.terrain->Problem().empty()) {
        MeshBuilder b;
        BuildTerrainMesh(b, *options.terrain);
        auto mesh = b.Build("Ground");
        // The upward normals given with the vertices are only placeholders; this replaces them
        // with ones that follow the slopes.
        mesh->RecalculateNormals();
        auto painted = Plain("Terrain", 0.05f);
        painted->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
        Show(ground, std::move(mesh), painted, false);
        return;
    }
    auto [low, high] = SampleBounds(line);
    low -= Vector3{options.groundMargin};
    high += Vector3{options.groundMargin};
    // Cells of about 35 m, so that the ground follows the road's rises closely enough.
    const float span = std::max(high.x - low.x, high.z - low.z);
    // A span of 2100 m gives 60 cells of 35 m. Below 1120 m the count stays at 32 and the cells
    // shrink; above 3360 m it stays at 96 and they grow, which bounds the cost of calling
    // GroundHeight for each vertex.
    const int kCells = std::clamp(static_cast<int>(span / 35.0f), 32, 96);
    MeshBuilder b;
    std::vector<std::uint32_t> grid;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            const float x = Mathf::Lerp(low.x, high.x, static_cast<float>(i) / kCells);
            const float z = Mathf::Lerp(low.z, high.z, static_cast<float>(j) / kCells);
            b.SetColor(GrassShade(x, z));
            grid.push_back(
                b.AddVertex({x, GroundHeight(line, x, z), z}, Vec3::Up, {x / 20.0f, z / 20.0f}));
        }
    }
    const auto at = [&](int i, int j) {
        // A row holds kCells + 1 vertices, one more than its cells.
        return grid[static_cast<std::size_t>(j * (kCells + 1) + i)];
    };
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            b.AddIndices(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            b.AddIndices(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    }
    auto mesh = b.Build("Ground");
    mesh->RecalculateNormals();
    Show(ground, std::move(mesh), grass, false);
}

// Adds one tree to a shared builder. The number and order of the draws matter: the generator also
// places the trees that follow, so one more draw here moves all of them.
void AddTree(MeshBuilder& b, engine::Random& random, const Vector3& base) {
    const float height = random.Range(5.0f, 10.0f);
    const float radius = height * random.Range(0.22f, 0.32f);
    b.SetColor(Color32{92, 64, 40, 0});
    // The trunk starts 0.1 below the base so that it meets sloping ground, and ends at 35% of the
    // height, inside the conifer's lower cone, which begins at 25%.
    b.AddCylinder(base - Vector3{0, 0.1f, 0}, base + Vector3{0, height * 0.35f, 0}, 0.22f, 0.16f, 5,
                  false);
    const auto g = static_cast<std::uint8_t>(random.Range(60, 110));
    // Red and blue are a third of green, so a draw of 90 gives 30, 90, 30.
    b.SetColor(Color32{static_cast<std::uint8_t>(g / 3), g, static_cast<std::uint8_t>(g / 3), 0});
    if (random.Value() < 0.6f) {
        // A conifer: two stacked cones.
        b.AddCylinder(base + Vector3{0, height * 0.25f, 0}, base + Vector3{0, height * 0.8f, 0},
                      radius, 0.0f, 7);
        b.AddCylinder(base + Vector3{0, height * 0.55f, 0}, base + Vector3{0, height, 0},
                      radius * 0.7f, 0.0f, 7);
    } else {
        b.AddSphere(base + Vector3{0, height * 0.62f, 0},
                    Vector3{radius * 1.2f, height * 0.4f, radius * 1.2f}, 4, 7, true);
    }
}

void BuildTrees(GameObject& parent, const CentreLine& line, const RoadProfile& profile,
                const SceneryOptions& options) {
    auto [low, high] = SampleBounds(line);
    // The default ground margin of 600 would give 360, so the cap of 250 applies and the trees
    // stay well inside the ground's edge.
    const float margin = std::min(options.groundMargin * 0.6f, 250.0f);
    low -= Vector3{margin};
    high += Vector3{margin};
    // Measured from the centre line, and based on the first sample's width for the whole circuit.
    const float clearance = line.samples().front().width * 0.5f + profile.kerbWidth +
                            profile.runoff + profile.barrierThickness + options.treeClearance;
    engine::Random random(options.seed);
    // Trees are gathered per square first, so each square becomes one mesh. The ordered map also
    // fixes the order in which the chunks are created.
    std::map<std::pair<int, int>, MeshBuilder> chunks;
    int placed = 0;
    // Points are drawn evenly over the box, X before Z. A point too close to the road uses up an
    // attempt, so the default 260 trees allow 2080 tries; a crowded box ends with fewer trees
    // instead of looping on.
    for (int attempt = 0; attempt < options.trees * 8 && placed < options.trees; ++attempt) {
        // Trees gather in woods: a point near a few fixed clump centres more often than not.
        Vector3 p{random.Range(low.x, high.x), 0.0f, random.Range(low.z, high.z)};
        if (PlanDistance(line, p) < clearance) {
            continue;
        }
        p.y = options.terrain && options.terrain->Problem().empty()
                  ? options.terrain->HeightAt(p.x, p.z)
                  : GroundHeight(line, p.x, p.z);
        // Flooring before the cast keeps squares on either side of zero apart: with a size of 220,
        // -50 falls in square -1, where plain truncation would put it in 0 together with +50. The
        // chunk size must be above zero.
        const int cx = static_cast<int>(std::floor(p.x / options.chunkSize));
        const int cz = static_cast<int>(std::floor(p.z / options.chunkSize));
        AddTree(chunks[{cx, cz}], random, p);
        ++placed;
    }
    auto foliage = Plain("Foliage", 0.05f);
    for (auto& [key, builder] : chunks) {
        GameObject& chunk = GameObject::CreateChild(
            parent, "Trees " + std::to_string(key.first) + "," + std::to_string(key.second));
        Show(chunk, builder.Build("Trees"), foliage, true);
    }
}

// The grandstand, gantry and crowd at the start line, on the left of the road.
void BuildStartArea(GameObject& parent, const CentreLine& line, const RoadProfile& profile,
                    engine::Random& random) {
    const CentreLineSample start = line.SampleAt(0.0f);
    // The cross product with the up axis stays level even where the road climbs or is banked, so
    // sideways offsets do not change height.
    const Vector3 flatRight = Vec3::Normalized(Vec3::Cross(Vec3::Up, start.forward));
    const engine::Quaternion facing = engine::Quat::LookRotation(start.forward);
    MeshBuilder b;
    // Stand: steps rising away from the road, a roof on posts.
    const float offset = BarrierOffset(start, profile) + profile.barrierThickness + 3.0f;
    // In this space +X points to the road and +Z along it, so the steps rise towards -X.
    b.PushTransform(engine::Mat4::TRS(start.position - flatRight * offset, facing, Vec3::One));
    constexpr int kSteps = 6;
    constexpr float kLength = 60.0f;
    for (int i = 0; i < kSteps; ++i) {
        const float depth = 1.2f;
        const float x = -static_cast<float>(i) * depth - depth * 0.5f;
        // The steps run from 0.6 high at x = -0.6 to 3.35 high at x = -6.6. Each box is centred at
        // half its height, so all of them reach down to the base.
        const float h = 0.6f + static_cast<float>(i) * 0.55f;
        b.SetColor(Color32{150, 150, 155, 0});
        // Centred 5 m behind the line, the 60 m stand reaches from z = -35 to z = 25.
        b.AddBox({x, h * 0.5f, -5.0f}, {depth, h, kLength});
        // The crowd: blocks of colour along each step.
        for (float z = -5.0f - kLength * 0.5f + 0.6f; z < -5.0f + kLength * 0.5f; z += 0.8f) {
            // About a quarter of the places stay empty. These draws come from the generator that
            // BuildTrackside uses next, so a change to the crowd also changes the boards.
            if (random.Value() < 0.25f) {
                continue;
            }
            b.SetColor(Color32{static_cast<std::uint8_t>(random.Range(40, 250)),
                               static_cast<std::uint8_t>(random.Range(40, 250)),
                               static_cast<std::uint8_t>(random.Range(40, 250)), 0});
            // Only the faces the road sees: the front (towards +X here) and the top.
            const float cx = x + 0.1f, cy = h + 0.35f;
            b.AddQuad({cx + 0.22f, cy - 0.35f, z - 0.22f}, {cx + 0.22f, cy + 0.35f, z - 0.22f},
                      {cx + 0.22f, cy + 0.35f, z + 0.22f}, {cx + 0.22f, cy - 0.35f, z + 0.22f});
            b.AddQuad({cx - 0.22f, cy + 0.35f, z - 0.22f}, {cx - 0.22f, cy + 0.35f, z + 0.22f},
                      {cx + 0.22f, cy + 0.35f, z + 0.22f}, {cx + 0.22f, cy + 0.35f, z - 0.22f});
        }
    }
    // This comes to 0.6 + 3.3 + 2.4 = 6.3, which is 2.4 above the next step if there were a
    // seventh.
    const float roofHeight = 0.6f + kSteps * 0.55f + 2.4f;
    b.SetColor(Color32{70, 72, 80, 0});
    // Posts stand every 15 m from -35 to 25. These values are exact in a float, so the comparison
    // includes the last post.
    for (float z = -5.0f - kLength * 0.5f; z <= -5.0f + kLength * 0.5f; z += kLength / 4.0f) {
        b.AddBox({-kSteps * 1.2f, roofHeight * 0.5f, z}, {0.3f, roofHeight, 0.3f});
    }
    b.SetColor(Color32{255, 255, 255, 128});
    b.AddTaperedBox({-kSteps * 0.6f, roofHeight + 0.15f, -5.0f},
                    {kSteps * 1.2f + 2.0f, 0.3f, kLength + 2.0f}, 0, 0);
    // The stand's transform must be taken off before the gantry's is pushed, because both go into
    // the same builder and the gantry is placed from the start line itself.
    b.PopTransform();

    // Gantry over the start line with the start lights.
    b.PushTransform(engine::Mat4::TRS(start.position + start.forward * -3.0f, facing, Vec3::One));
    const float span = start.width * 0.5f + profile.kerbWidth + 1.0f;
    b.SetColor(Color32{60, 62, 70, 0});
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * span, 3.4f, 0.0f}, {0.5f, 6.8f, 0.5f});
    }
    b.SetColor(Color32{255, 255, 255, 128});
    b.AddBox({0.0f, 6.6f, 0.0f}, {span * 2.0f + 0.5f, 1.0f, 0.6f});
    b.SetColor(Color32{230, 20, 20, 0});
    for (int i = -2; i <= 2; ++i) {
        // Five lamps, 0.9 apart. The beam's face is at z = -0.3 and the lamps reach -0.345, so
        // they stand out on the side seen by riders waiting behind the line.
        b.AddBox({static_cast<float>(i) * 0.9f, 6.6f, -0.32f}, {0.5f, 0.5f, 0.05f});
    }
    b.PopTransform();

    auto material = Plain("Start Area", 0.2f);
    material->SetColor(engine::ShaderID::SecondaryColor(), Color{0.9f, 0.15f, 0.12f, 1.0f});
    GameObject& area = GameObject::CreateChild(parent, "Start Area");
    Show(area, b.Build("Start Area"), material, true);
}

// Boards along the straights and tyre stacks on the outside of bends, merged by area.
void BuildTrackside(GameObject& parent, const CentreLine& line, const RoadProfile& profile,
                    const SceneryOptions& options, engine::Random& random) {
    std::map<std::pair<int, int>, MeshBuilder> chunks;
    auto builderAt = [&](const Vector3& p) -> MeshBuilder& {
        return chunks[{static_cast<int>(std::floor(p.x / options.chunkSize)),
                       static_cast<int>(std::floor(p.z / options.chunkSize))}];
    };
    const auto& samples = line.samples();
    const float every = 45.0f;
    for (float d = 30.0f; d < line.length() - 20.0f; d += every) {
        // Turns the distance into a sample index for HasKerb, taking the samples as evenly spaced:
        // 75 m along a 1000 m line of 500 samples gives 37. The minimum guards against rounding
        // past the last sample.
        const auto index = std::min(
            static_cast<std::size_t>(d / line.length() * static_cast<float>(samples.size())),
            samples.size() - 1);
        const CentreLineSample s = line.SampleAt(d);
        const Vector3 flatRight = Vec3::Normalized(Vec3::Cross(Vec3::Up, s.forward));
        const float reach = BarrierOffset(s, profile) + profile.barrierThickness + 1.5f;
        if (HasKerb(line, index, profile)) {
            // Tyres outside the bend: the side away from its centre.
            const float outside = s.curvature > 0.0f ? -1.0f : 1.0f;
            const Vector3 base = s.position + flatRight * (outside * (reach - 1.0f));
            MeshBuilder& b = builderAt(base);
            b.SetColor(Color32{20, 20, 22, 0});
            for (int k = 0; k < 3; ++k) {
                const Vector3 low = base + Vector3{0.0f, static_cast<float>(k) * 0.3f, 0.0f};
                // Each tyre is 0.28 high on a pitch of 0.3, which leaves a thin gap that tells the
                // three apart.
                b.AddCylinder(low, low + Vector3{0.0f, 0.28f, 0.0f}, 0.45f, 0.45f, 8, true, true);
            }
            continue;
        }
        // Only boards draw from the generator: first the side, then the colour. Moving a kerb
        // therefore changes the boards that come after it.
        const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
        const Vector3 base = s.position + flatRight * (side * reach);
        MeshBuilder& b = builderAt(base);
        b.PushTransform(
            engine::Mat4::TRS(base, engine::Quat::LookRotation(flatRight * -side), Vec3::One));
        b.SetColor(Color32{80, 80, 86, 0});
        b.AddBox({-2.6f, 1.0f, 0.1f}, {0.15f, 2.0f, 0.15f});
        b.AddBox({2.6f, 1.0f, 0.1f}, {0.15f, 2.0f, 0.15f});
        // Picks the blue main colour or the orange secondary one set on the material below; the
        // strip in the middle has alpha 0 and stays white.
        b.SetColor(random.Value() < 0.5f ? Color32{255, 255, 255, 255}
                                         : Color32{255, 255, 255, 128});
        b.AddBox({0.0f, 1.9f, 0.0f}, {5.6f, 1.4f, 0.12f});
        b.SetColor(Color32{245, 245, 245, 0});
        b.AddBox({0.0f, 1.9f, -0.07f}, {3.8f, 0.5f, 0.02f});
        b.PopTransform();
    }
    auto material = Plain("Trackside", 0.3f);
    material->SetColor(Color{0.1f, 0.35f, 0.8f, 1.0f});
    material->SetColor(engine::ShaderID::SecondaryColor(), Color{0.95f, 0.6f, 0.05f, 1.0f});
    for (auto& [key, builder] : chunks) {
        GameObject& chunk = GameObject::CreateChild(
            parent, "Trackside " + std::to_string(key.first) + "," + std::to_string(key.second));
        Show(chunk, builder.Build("Trackside"), material, true);
    }
}

}  // namespace

std::shared_ptr<Material> MakeGradientSky() {
    auto sky = std::make_shared<Material>("Skybox/Gradient", "Gradient Sky");
    sky->SetColor(engine::ShaderID::TopColor(), Color{0.16f, 0.38f, 0.78f, 1.0f});
    // The same values are the fog colour in ApplyOutdoorAtmosphere. Change both together, or
    // distant ground will stand out against the sky.
    sky->SetColor(engine::ShaderID::HorizonColor(), Color{0.74f, 0.84f, 0.93f, 1.0f});
    sky->SetColor(engine::ShaderID::BottomColor(), Color{0.36f, 0.42f, 0.34f, 1.0f});
    sky->SetFloat(engine::ShaderID::Exponent(), 0.55f);
    sky->SetFloat(engine::ShaderID::SunSize(), 0.0015f);
    return sky;
}

void BuildScenery(GameObject& parent, const CentreLine& line, const RoadProfile& profile,
                  const SceneryOptions& options) {
    // The builders read the first sample and need finite bounds, so a line this short gets
    // nothing, not even the sun.
    if (line.samples().size() < 2) {
        return;
    }
    // BuildTrees seeds its own generator from the plain seed. This separate stream keeps the crowd
    // and boards the same when the number of trees changes.
    engine::Random random(options.seed ^ 0x9E3779B97F4A7C15ull);
    BuildGround(parent, line, options);
    BuildTrees(parent, line, profile, options);
    BuildStartArea(parent, line, profile, random);
    BuildTrackside(parent, line, profile, options, random);

    GameObject& sun = GameObject::CreateChild(parent, "Sun");
    sun.transform().SetLocalRotation(engine::Quat::Euler(48.0f, -35.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>(engine::LightType::Directional);
    light.SetColor(Color{1.0f, 0.96f, 0.88f, 1.0f});
    light.SetIntensity(1.05f);
    light.SetShadows(engine::LightShadows::Soft);
    light.SetShadowStrength(0.75f);
}

void ApplyOutdoorAtmosphere(engine::RenderSettings& settings) {
    settings.skybox = MakeGradientSky();
    settings.fog = true;
    settings.fogMode = engine::FogMode::Linear;
    settings.fogColor = Color{0.74f, 0.84f, 0.93f, 1.0f};
    // Linear fog is absent up to 180 m, half strength at 540 m and complete at 900 m.
    settings.fogStartDistance = 180.0f;
    settings.fogEndDistance = 900.0f;
    settings.ambientSkyColor = Color{0.50f, 0.58f, 0.70f, 1.0f};
    settings.ambientGroundColor = Color{0.28f, 0.27f, 0.22f, 1.0f};
}

}  // namespace game
