#pragma once
// A track as content: its scene, country, minimap picture, layout (circuit or point to point),
// length, grid size, whether rolling starts are allowed and the rule sets it offers; its best lap
// is kept in the kit save record under its ID.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneReference.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ItemDefinition.h"

namespace VOXA {

struct CountryDefinition;
struct RaceType;

struct TrackDefinition : ItemDefinition {
    SceneReference scene;
    std::shared_ptr<CountryDefinition> country;
    std::string minimapPreview;
    TrackLayoutType layoutType = TrackLayoutType::Circuit;
    float length = 0.0f;
    int gridSlots = 0;
    bool allowRollingStarts = false;
    std::vector<std::shared_ptr<RaceType>> allowedRaceTypes;

    // Seconds; 0 when none is stored (a stored 0 counts as none too).
    float LoadBestLap() const;
    // Replaces whatever is stored; the caller decides whether the lap is better.
    void SaveBestLap(float seconds) const;
};

void ReadFrom(const engine::Json& json, TrackDefinition& track);

}  // namespace VOXA
