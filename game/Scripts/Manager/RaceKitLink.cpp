/*
 * One static state holds the vehicle definitions and the current selection, which setters store
 * and getters hand back unchanged. FindVehicle either searches a supplied list or creates
 * definitions as they are asked for.
 */
#include "game/Scripts/Manager/RaceKitLink.h"

namespace RaceKitLink {
namespace {

struct State {
    // No value means that definitions are made on demand; an empty list is a real catalogue in
    // which nothing is found.
    std::optional<std::vector<VehiclePtr>> catalogue;
    // Kept so that asking twice for the same ID gives the same object, and pointers can be
    // compared.
    std::vector<VehiclePtr> madeOnDemand;
    SessionPtr selectedSession;
    VehiclePtr selectedVehicle;
    int mobileControlType = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

VehiclePtr FindVehicle(std::string_view id) {
    State& s = state();
    if (s.catalogue) {
        for (const VehiclePtr& vehicle : *s.catalogue) {
            // A supplied list may hold null entries; they are skipped.
            if (vehicle && vehicle->ID == id) {
                return vehicle;
            }
        }
        return nullptr;
    }
    if (id.empty()) {
        return nullptr;
    }
    for (const VehiclePtr& vehicle : s.madeOnDemand) {
        if (vehicle->ID == id) {
            return vehicle;
        }
    }
    s.madeOnDemand.push_back(
        std::make_shared<VehicleDefinition>(VehicleDefinition{std::string(id)}));
    return s.madeOnDemand.back();
}

void SetVehicleCatalogueForTests(std::optional<std::vector<VehiclePtr>> vehicles) {
    state().catalogue = std::move(vehicles);
}

void SetSelectedSession(SessionPtr session) {
    state().selectedSession = std::move(session);
}
SessionPtr SelectedSession() {
    return state().selectedSession;
}
void SetSelectedVehicle(VehiclePtr vehicle) {
    state().selectedVehicle = std::move(vehicle);
}
VehiclePtr SelectedVehicle() {
    return state().selectedVehicle;
}
void SetMobileControlType(int type) {
    state().mobileControlType = type;
}
int MobileControlType() {
    return state().mobileControlType;
}

void ResetForTests() {
    // Callers holding a vehicle keep it alive, but a later lookup of its ID makes a different
    // object.
    state() = State{};
}

}  // namespace RaceKitLink
