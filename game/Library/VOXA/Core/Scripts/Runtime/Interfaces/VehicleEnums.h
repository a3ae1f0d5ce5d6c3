#pragma once
// The kit's vehicle enumerations: how a vehicle shifts and how it handles.
namespace VOXA {

enum class TransmissionType { Automatic = 0, Manual = 1 };
enum class VehicleHandlingMode { Grip = 0, Drift = 1 };

}  // namespace VOXA
