#pragma once
// The vehicle package's settings asset ("Settings" in the resources) and its static accessors:
// B reads it (loaded on first use, cached), C holds the unit constants. When the game has not
// registered the asset, built-in defaults stand in (with one warning) so that a bike can run.
#include <memory>
#include <string>
#include <vector>

namespace Mek {

enum class MeasurementSystem { KM = 0, Mile = 1 };

// A physics layer index, as an inspector field.
struct Layer {
    int value = 0;
    operator int() const { return value; }
};

struct GameSettings {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    Layer LayerForAiDetection{2};
    // Template paths of the vehicles the demo controller can spawn.
    std::vector<std::string> AvailableVehicles;
    static bool IsMobilePlatform();
};

// Masks kept for scenes that want them; nothing in the package reads them.
struct LayerSettings {
    int ResetCarTrigger = 0;
    int RoadMask = 0;
    int VehicleMask = 0;
};

struct ResourcesSettings {
    // Template paths of the player rig (desktop, mobile) and of the package's camera.
    std::string PlayerControllerPrefab = "Torvel/PlayerController";
    std::string PlayerControllerPrefab_ForMobile = "Torvel/PlayerController_ForMobile";
    std::string TorvelMainCamera = "Torvel/MainCamera";
    // Template path of the ground registry made when a scene has none.
    std::string DefaultGroundDetection = "Torvel/DefaultGroundDetection";
};

struct Settings {
    GameSettings gameSettings;
    ResourcesSettings resourcesSettings;
};

class B {
public:
    // Registers the package's "Settings" asset with its built-in values, unless the game has
    // registered one of its own. The program does this once at start-up.
    static void RegisterSettings();
    static const Settings& settings();
    static const GameSettings& gameSettings() { return settings().gameSettings; }
    static const ResourcesSettings& resourcesSettings() { return settings().resourcesSettings; }
};

struct C {
    static constexpr float MPHMult = 2.236936f;
    static constexpr float KPHMult = 3.6f;
};

}  // namespace Mek
