#pragma once
// The minimap: the blip template, how the view follows and zooms with speed, and the named blips
// (player, opponent, ...) with their looks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

struct MinimapBlip {
    std::string name;
    // Resource path of the blip's picture.
    std::string sprite;
    engine::Color color = engine::Color::white;
    int scale = 15;
    int sortOrder = 0;
};

struct MinimapSettings : DataAsset {
    PrefabReference blipPrefab;
    bool followPosition = true;
    bool followRotation = true;
    bool zoomWithSpeed = true;
    float orthographicSize = 250.0f;
    // View size over speed in km/h.
    engine::AnimationCurve speedVsZoomCurve{engine::Keyframe{0.0f, 250.0f, 0.0f, 0.0f},
                                            engine::Keyframe{50.0f, 250.0f, 0.0f, 0.0f},
                                            engine::Keyframe{100.0f, 300.0f, 0.0f, 0.0f}};
    std::vector<MinimapBlip> blips;

    // The first blip of that name, ignoring case; none and a warning when there is none.
    const MinimapBlip* GetBlip(std::string_view blipName) const;
};

void ReadFrom(const engine::Json& json, MinimapBlip& blip);
void ReadFrom(const engine::Json& json, MinimapSettings& settings);

}  // namespace VOXA
