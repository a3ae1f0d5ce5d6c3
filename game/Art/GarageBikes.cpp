/*
 * Builds a display bike for each path that BikeTemplates lists and registers it as a resource
 * template under the garage prefix. RegisterGarageBikes pairs the paths with liveries and hands
 * the resource system a builder holding its own copy of the livery. That builder,
 * BuildDisplayBike, takes the bike made by BuildBike and rearranges it: the dressing component
 * moves to the root and the rider goes under an animated figure.
 */
#include "game/Art/GarageBikes.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/Art/BikeLivery.h"
#include "game/Art/BikeModel.h"
#include "game/Library/Torvel/Scripts/Balance/BikeTemplates.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageVehicleSpawner.h"
#include "game/Scripts/Core/VehicleCustomizeController.h"

namespace game {
namespace {

std::shared_ptr<const engine::AnimatorController> StandingController() {
    // One controller, made on the first call, is shared by the rider figures. Its state name comes
    // from GarageAnimController, so the two cannot drift apart.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddState(GarageAnimController::kStandingState, 1.0f, true);
        return made;
    }();
    return controller;
}

void BuildDisplayBike(engine::GameObject& root, const BikeLivery& livery) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    engine::GameObject& view = BuildBike(livery, GarageVehicleSpawner::kBodyName, true);
    view.transform().SetParent(&root.transform(), false);

    // The dressing belongs on the root, where the stage keeps it.
    if (auto* built = view.GetComponent<Core::VehicleCustomizeController>()) {
        auto& dressing = root.AddComponent<Core::VehicleCustomizeController>();
        dressing.bodyRenderer = built->bodyRenderer;
        dressing.frontForkRenderer = built->frontForkRenderer;
        dressing.rearForkRenderer = built->rearForkRenderer;
        dressing.riderHelmetRenderer = built->riderHelmetRenderer;
        dressing.riderSuitRenderer = built->riderSuitRenderer;
        // The renderer references are copied out first, because this removes their source at once
        // and leaves the dressing on the root.
        engine::DestroyImmediate(*built);
    }

    // The rider figure sits at the body's origin so that the stage can make it the body's
    // sibling in place; the rider keeps its seat offset under it.
    if (engine::Transform* rider = view.transform().Find("Rider")) {
        engine::GameObject& figure = engine::GameObject::CreateChild(view, "RiderFigure");
        rider->SetParent(&figure.transform(), false);
        figure.AddComponent<engine::Animator>().SetController(StandingController());
    }
}

}  // namespace

std::vector<std::string> RegisterGarageBikes() {
    std::vector<std::string> registered;
    const auto& liveries = SampleLiveries();
    std::size_t index = 0;
    for (const auto& [path, setupId] : Mek::BikeTemplates::Listed()) {
        // Liveries repeat when the paths outnumber them: with three, the fourth path takes
        // liveries[0] again. The list must not be empty, since its size is the divisor.
        const BikeLivery livery = liveries[index++ % liveries.size()];
        const std::string display = GarageVehicleSpawner::kDisplayTemplatePrefix + path;
        engine::Resources::RegisterTemplate(
            display, [livery](engine::GameObject& root) { BuildDisplayBike(root, livery); });
        registered.push_back(display);
    }
    return registered;
}

}  // namespace game
