#include "game/Art/VehicleFittings.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"

namespace game {

void FitToDrawnBike(engine::GameObject& vehicle, engine::GameObject& drawn) {
    // Both trees share the root's space (on the ground between the wheels, facing +Z), so the
    // parts keep their local poses.
    engine::Transform& root = vehicle.transform();
    for (const char* part : {"Lights", "Effects/Exhaust", "Effects/Backfire", "Effects/Nitrous"}) {
        if (engine::Transform* found = root.Find(part)) {
            found->SetParent(&drawn.transform(), false);
        }
    }
    Mek::VehicleController* controller = vehicle.GetComponent<Mek::VehicleController>();
    const engine::Transform* body = drawn.transform().Find("Body");
    engine::MeshRenderer* view =
        body ? body->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (controller && view) {
        controller->BaseViews.emplace_back(view);
    }
}

}  // namespace game
