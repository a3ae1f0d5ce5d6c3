#pragma once
// What surrounds a road: the grass ground (the level's terrain when it has one), trees kept clear
// of the road, a grandstand and a start gantry at the start line, advertising boards along the
// straights, tyre stacks on the outside of bends, the gradient sky, the sun and the fog. Trees and
// stands are merged into a few meshes by area, so a whole circuit costs a handful of draws.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/TerrainData.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/Art/CentreLine.h"
#include "game/Art/RoadBuilder.h"

namespace game {

struct SceneryOptions {
    std::uint64_t seed = 7;
    int trees = 260;
    float groundMargin = 600.0f;  // ground reaching past the circuit's box
    float treeClearance = 14.0f;  // from the barriers
    float chunkSize = 220.0f;     // trees merged per square of this size
    // The level's ground, drawn as it is; without it a ground is shaped from the line.
    std::shared_ptr<const engine::TerrainData> terrain;
};

// Builds the scenery objects (and the sun) under parent, which may be a template.
void BuildScenery(engine::GameObject& parent, const CentreLine& line, const RoadProfile& profile,
                  const SceneryOptions& options = {});

// The sky material: a vertical gradient with a sun disc.
std::shared_ptr<engine::Material> MakeGradientSky();

// The gradient sky, haze (fog matched to the horizon) and ambient light of an open-air circuit.
void ApplyOutdoorAtmosphere(engine::RenderSettings& settings);

}  // namespace game
