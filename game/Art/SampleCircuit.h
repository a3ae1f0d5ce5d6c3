#pragma once
// A circuit dressed from its centre line alone (road, kerbs, barriers and scenery), for a track
// that has no level template of its own (the round test circuit), and the asphalt's grain.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "game/Art/CentreLine.h"
#include "game/Art/RoadBuilder.h"

namespace game {

// Asphalt grain: grey noise for road materials to repeat along the road.
std::shared_ptr<engine::Texture2D> AsphaltGrain();

// Road, kerbs, barriers and scenery under root (a template or a live object).
void BuildCircuit(engine::GameObject& root, const CentreLine& line, const RoadProfile& profile);

}  // namespace game
