#pragma once
// Puts the display bike on the garage stage: a copy of the bike's display template at the spawn
// point, under the stage's animation parent, stripped of everything that drives or sounds a
// racing bike and dressed by its own VehicleCustomizeController from the profile. The copy
// stays hidden for one frame; then it shows and hands its body and rider to the stage's
// GarageAnimController.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Data/Model/Bike.h"

class GarageVehicleSpawner final : public engine::Behaviour {
public:
    // The display templates stand beside the racing ones: a bike row's template path under
    // this prefix (the racing templates are registered anew at every race start).
    static constexpr const char* kDisplayTemplatePrefix = "Garage/";
    // The display copy's name, and the child holding the bike body.
    static constexpr const char* kCopyName = "Player";
    static constexpr const char* kBodyName = "View";

    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::GameObject> garageAnimParent;

    engine::GameObject* InstancedVehicle() const { return _instancedVehicle.get(); }
    engine::GameObject* VehicleInstance() const { return _instancedVehicle.get(); }

    static std::string DisplayTemplatePath(const Data::Model::Bike& bike);

    void Spawn(const std::shared_ptr<const Data::Model::Bike>& bike);
    void DestroyActiveVehicle();
    engine::Routine InstantiateRoutine(std::shared_ptr<const Data::Model::Bike> bike);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    // Leaves the root its transform, rigid body and dressing; removes every sound.
    static void StripDisplayCopy(engine::GameObject& copy);

    engine::Ref<engine::GameObject> _instancedVehicle;
};
