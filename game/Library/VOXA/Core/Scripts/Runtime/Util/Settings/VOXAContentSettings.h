#pragma once
// The kit's content catalogue: tracks and vehicles in menu order. Empty entries are dropped
// whenever the asset is (re)enabled.
#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct TrackDefinition;
struct VehicleDefinition;

struct VOXAContentSettings : DataAsset {
    std::vector<std::shared_ptr<TrackDefinition>> tracks;
    std::vector<std::shared_ptr<VehicleDefinition>> vehicles;

    void OnLoaded() override { OnEnable(); }
    void OnEnable();
};

void ReadFrom(const engine::Json& json, VOXAContentSettings& settings);

}  // namespace VOXA
