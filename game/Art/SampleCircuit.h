#pragma once
// The sample circuit: a 1.9 km loop of straights, sweepers and two hairpins, built from its
// centre line into a level template ("Level/Sample"): road, kerbs, barriers and scenery.
// It stands in for the authored circuits until the level builder makes those.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "game/Art/CentreLine.h"
#include "game/Art/RoadBuilder.h"

namespace game {

inline constexpr const char* kSampleLevelPath = "Level/Sample";

const std::vector<CentreLineControlPoint>& SampleCircuitPoints();
// Built once; the template and the riders share it.
std::shared_ptr<const CentreLine> SampleCircuitLine();
const RoadProfile& SampleRoadProfile();

// Asphalt grain: grey noise for road materials to repeat along the road.
std::shared_ptr<engine::Texture2D> AsphaltGrain();

// Road, kerbs, barriers and scenery under root (a template or a live object).
void BuildCircuit(engine::GameObject& root, const CentreLine& line, const RoadProfile& profile);

// Registers the sample level's template with Resources (again is harmless).
void RegisterSampleLevel();

}  // namespace game
