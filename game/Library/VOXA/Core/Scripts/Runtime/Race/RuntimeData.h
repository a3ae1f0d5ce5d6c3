#pragma once
// The selection the menus hand to the race: session, track, vehicle, its colour and livery.
// One record for the run, held by the settings hub (VOXACore::runtimeData); empty at start.
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace VOXA {

struct RaceSession;
struct TrackDefinition;
struct VehicleDefinition;

struct RuntimeData {
    std::shared_ptr<RaceSession> SelectedSession;
    std::shared_ptr<TrackDefinition> SelectedTrack;
    std::shared_ptr<VehicleDefinition> SelectedVehicle;
    // None until a colour is chosen.
    std::optional<engine::Color> SelectedVehicleColor;
    // Resource path of the chosen livery; empty for none.
    std::string SelectedVehicleLivery;
};

}  // namespace VOXA
