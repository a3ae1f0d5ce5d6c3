/*
 * Turns set-ups of the vehicle package into racing bike templates. RegisterCatalogue() matches the
 * kit's vehicles with the listed bike templates and calls Register() for each match, which stores
 * a build function under a path. That function runs later, on an empty root: it builds the bike,
 * attaches the definition, calls Equip() and then applies the dressing. The dressing is the one
 * state shared between these calls.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelBikes.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"
#include "game/Library/Torvel/Scripts/Balance/BikeTemplates.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/PhysicsRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelSupport.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"

namespace VOXA {

namespace {
// The function-local static is created on first use, so SetDressing() works even when called from
// another file's static initialiser.
TorvelBikes::Dressing& InstalledDressing() {
    static TorvelBikes::Dressing dressing;
    return dressing;
}
}  // namespace

void TorvelBikes::SetDressing(Dressing dressing) {
    InstalledDressing() = std::move(dressing);
}

TorvelSupport& TorvelBikes::Equip(engine::GameObject& bike) {
    // The test is for the interface, so another IRigidbody already on the bike is kept and no
    // second body view is added.
    if (bike.GetComponent<IRigidbody>() == nullptr &&
        bike.GetComponent<engine::Rigidbody>() != nullptr) {
        bike.AddComponent<PhysicsRigidbody>();
    }
    if (bike.GetComponent<Odometer>() == nullptr) {
        bike.AddComponent<Odometer>();
    }
    TorvelSupport* bridge = bike.GetComponent<TorvelSupport>();
    return bridge ? *bridge : bike.AddComponent<TorvelSupport>();
}

bool TorvelBikes::Register(const std::string& path, const std::string& setupId,
                           std::shared_ptr<VehicleDefinition> definition) {
    std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup(setupId);
    if (!setup) {
        return false;  // LoadBikeSetup said why
    }
    // The set-up is copied into the function, so building reads nothing from the local variable
    // that is gone by then.
    engine::Resources::RegisterTemplate(
        path, [setup = *setup, definition = std::move(definition)](engine::GameObject& root) {
            Mek::BikeBuilder::Build(root, setup, Mek::PhysicsBikeParts());
            if (definition) {
                // The holder goes on before the bridge, because TorvelSupport looks for it once
                // and remembers the result, even when it found none.
                root.AddComponent<VehicleDefiner>().definition = definition;
            }
            Equip(root);
            // The dressing is read at build time, so one set after registration still reaches the
            // bikes built later.
            if (const Dressing& dress = InstalledDressing()) {
                dress(root);
            }
        });
    return true;
}

std::vector<std::string> TorvelBikes::RegisterCatalogue(const std::string& prefix) {
    std::vector<std::string> registered;
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return registered;
    }
    const auto listed = Mek::BikeTemplates::Listed();
    for (const auto& vehicle : core->ContentSettings().vehicles) {
        if (!vehicle || vehicle->prefab.path.empty()) {
            continue;
        }
        for (const auto& [path, setupId] : listed) {
            // The prefix goes in front as it is: "Race/" and "Bikes/A" give "Race/Bikes/A". When
            // Register() fails, the search goes on to later entries with the same path.
            if (path == vehicle->prefab.path && Register(prefix + path, setupId, vehicle)) {
                registered.push_back(prefix + path);
                break;
            }
        }
    }
    return registered;
}

}  // namespace VOXA
