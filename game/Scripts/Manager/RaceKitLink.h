#pragma once
// Stand-ins for the racing kit's pieces that the data layer touches: the mode of a race session,
// the sessions themselves, the vehicle catalogue, the run-time selection and the mobile control
// scheme. Kept to these few declarations so that they can be pointed at the kit (VOXA) once it
// lands; nothing else of the kit is assumed. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RaceKitLink {

// The game's mode of a race session (the kit's ModeType).
enum class ModeType : std::int32_t { Campaign = 0, KnockOut = 1 };

// The kit's vehicle definition, as far as the data layer reads it.
struct VehicleDefinition {
    std::string ID;
};

// The kit's race session, as far as the data layer reads it.
struct RaceSession {
    std::string ID;
    ModeType modeType = ModeType::Campaign;
};

using VehiclePtr = std::shared_ptr<const VehicleDefinition>;
using SessionPtr = std::shared_ptr<RaceSession>;

// The first vehicle of the content settings' list whose ID equals `id`, or none. Until the
// kit's catalogue is linked every non-empty ID has a definition, unless a test set a list.
VehiclePtr FindVehicle(std::string_view id);
void SetVehicleCatalogueForTests(std::optional<std::vector<VehiclePtr>> vehicles);

// The kit's run-time selection handed to the race.
void SetSelectedSession(SessionPtr session);
SessionPtr SelectedSession();
void SetSelectedVehicle(VehiclePtr vehicle);
VehiclePtr SelectedVehicle();

// The kit's input settings' mobile control type (Touch 0, Wheel 1, Tilt 2).
void SetMobileControlType(int type);
int MobileControlType();

// Back to the start-up state (tests).
void ResetForTests();

}  // namespace RaceKitLink
