#pragma once
// The showroom turntable of the kit's vehicle selection: shows one vehicle at a spawn point,
// painted in its default colour (or livery), or all in the locked material while it is locked,
// frozen and silent, turning about its own up axis. The selection screen tells it which vehicle
// to show and the colour or livery the player picks; the picks go to the run's selection
// (RuntimeData). It owns the vehicle it shows.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace VOXA {

struct VehicleDefinition;

class MenuVehicleSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> spawnPoint;
    // Turntable speed, degrees per second.
    float rotateSpeed = 0.0f;
    // Shown on every mesh of a locked vehicle; none shows locked vehicles as they are.
    std::shared_ptr<engine::Material> lockedMaterial;
    // Freeze the vehicle's rigid body while it is on show.
    bool spawnAsKinematic = true;

    // Replaces the vehicle shown; nothing is shown for a definition without a template or
    // without a spawn point.
    void Spawn(std::shared_ptr<const VehicleDefinition> vehicle);
    void DestroyActiveVehicle();
    // Paint slot 0 of the shown vehicle; the selection takes the colour and drops its livery.
    void UpdateColor(const engine::Color& c);
    // The livery (a texture's resource path) on the shown vehicle and in the selection.
    void UpdateLivery(const std::string& l);
    engine::GameObject* VehicleInstance() const { return _instancedVehicle.get(); }

    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Show(engine::Ref<engine::GameObject> vehicle);

    engine::Ref<engine::GameObject> _instancedVehicle;
};

}  // namespace VOXA
