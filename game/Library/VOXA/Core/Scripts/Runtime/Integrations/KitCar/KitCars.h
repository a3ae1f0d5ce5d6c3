#pragma once
// The racing kit's own car as a template: a generated low-poly car (body, cabin, four wheels)
// on the engine's rigid body and wheel colliders, driven by VOXA::VehicleController with its
// parts, a denting body mesh, lamps and exhaust outlets, and the kit's body view and odometer so
// the race drives it through IVehicle like any bike. Also the kit car's default surfaces (an
// asphalt wheel surface with tyre marks, a collision surface with sparks), installed into the
// vehicle settings when the settings name none.
#include <memory>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace VOXA {

struct VehicleDefinition;

class KitCars {
public:
    static constexpr const char* kTemplatePath = "VOXA/Vehicles/KitCar";
    static constexpr const char* kTyremarksPath = "VOXA/Vehicles/KitCar/Tyremarks";
    static constexpr const char* kSparksPath = "VOXA/Vehicles/KitCar/Sparks";
    static constexpr const char* kDriverPath = "VOXA/Vehicles/KitCar/Driver";
    // The painted terrain layers the default loose surfaces stand for.
    static constexpr const char* kGrassTexture = "Terrain/Grass";
    static constexpr const char* kGravelTexture = "Terrain/Gravel";

    // A driver figure: a jointed body whose hands, feet and head are bound by rig constraints.
    static void BuildDriver(engine::GameObject& root);

    // Builds a kit car on an empty root object.
    static void Build(engine::GameObject& root);
    // Registers the template (once) and returns its definition.
    static std::shared_ptr<VehicleDefinition> Register();
    // Gives the vehicle settings the kit car's surfaces when they have no fallback ones, and
    // the kit car's driver when they name no driver.
    static void InstallDefaultSurfaces();
    // A flat mirror pad on the ground under and ahead of spot, reflecting what camera sees, at
    // the texture size of the current quality level; under parent, so it goes with the race.
    static engine::GameObject& AddMirrorPad(engine::GameObject& parent,
                                            const engine::Transform& spot, engine::Camera& camera);
};

}  // namespace VOXA
