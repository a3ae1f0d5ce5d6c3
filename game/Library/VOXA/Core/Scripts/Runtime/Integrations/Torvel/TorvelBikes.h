#pragma once
// The racing bikes as the kit spawns them: a bike of the vehicle package (its set-up standing
// on the physics engine) equipped with what the kit drives and reads it through: the kit's
// body view over its rigid body (PhysicsRigidbody), the bike bridge (TorvelSupport) with its
// odometer, and the definition holder of the catalogue item it was made from; then the game's
// own parts on it (its dressing).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace VOXA {

struct VehicleDefinition;
class TorvelSupport;

class TorvelBikes {
public:
    // The game's own parts on every racing bike template (the rider's ragdoll switch), added
    // after the vehicle package and the kit have built it. The game sets it once at start-up;
    // none (the default) adds nothing.
    using Dressing = std::function<void(engine::GameObject& bike)>;
    static void SetDressing(Dressing dressing);

    // Equips a built bike (a Mek::BikeController tree) on its root; parts already there stay.
    static TorvelSupport& Equip(engine::GameObject& bike);
    // Registers the template `path` building the set-up `setupId` as an equipped racing bike
    // carrying `definition` (may be none). False, logged, when the set-up cannot be read.
    static bool Register(const std::string& path, const std::string& setupId,
                         std::shared_ptr<VehicleDefinition> definition);
    // Every catalogue vehicle of the kit's content settings whose template path the bike
    // template list names, registered as a racing bike under `prefix` + that path. Returns the
    // paths registered.
    static std::vector<std::string> RegisterCatalogue(const std::string& prefix = "");
};

}  // namespace VOXA
