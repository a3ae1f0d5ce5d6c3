#pragma once
// One AI rider on the round test circuit, for the AI's tests: a hub made in code with common AI
// settings, a default behaviour and reposition settings; a racer with a TestVehicle, an entity,
// an AI controller, a respawner and a 0.8 x 1.2 x 2 m bounding box, standing on the start line
// (0, 0, -150) heading +X. Riding() hands it to the AI with control; physics steps are 0.02 s.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AICommonSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RepositionSettings.h"
#include "support/KitWorld.h"
#include "support/TestVehicle.h"

namespace ai_test {

inline constexpr int kObstacleLayer = 9;

struct AIRiderRig {
    static constexpr float kStep = 0.02f;

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub = kit.UseCodeHub();
    std::shared_ptr<VOXA::AICommonSettings> common = std::make_shared<VOXA::AICommonSettings>();
    std::shared_ptr<VOXA::AIBehaviourSettings> behaviour =
        VOXA::AIBehaviourSettings::CreateDefault();
    VOXA::Track* track = nullptr;
    engine::GameObject* bike = nullptr;
    testing_support::TestVehicle* vehicle = nullptr;
    VOXA::VOXAEntity* entity = nullptr;
    VOXA::AIController* ai = nullptr;
    VOXA::Repositioner* respawner = nullptr;

    explicit AIRiderRig(const VOXA::TestCircuitOptions& circuit = {}) {
        common->obstacleLayers = 1u << kObstacleLayer;
        hub.aiSettings->commonSettings = common;
        hub.aiSettings->defaultBehaviour = behaviour;
        hub.generalSettings->repositionSettings = std::make_shared<VOXA::RepositionSettings>();
        track = &VOXA::TestCircuit::Build(circuit);
        bike = &engine::GameObject::Create("Bike");
        bike->transform().SetPositionAndRotation({0.0f, 0.0f, -circuit.radius},
                                                 engine::Quat::LookRotation(engine::Vec3::Right));
        vehicle = &bike->AddComponent<testing_support::TestVehicle>();
        engine::GameObject& bounds = engine::GameObject::CreateChild(*bike, "Bounds");
        auto& box = bounds.AddComponent<engine::BoxCollider>();
        box.SetSize({0.8f, 1.2f, 2.0f});
        box.SetCenter({0.0f, 0.6f, 0.0f});
        box.SetEnabled(false);
        bounds.AddComponent<VOXA::BoundingBox>();
        ai = &bike->AddComponent<VOXA::AIController>();
        respawner = &bike->AddComponent<VOXA::Repositioner>();
        entity = &bike->AddComponent<VOXA::VOXAEntity>();
        entity->Initialize(false);
        vehicle->Initialize();
    }

    VOXA::AIRoute& Route() const { return *track->GetAIRoute(0); }

    // The AI rides (with control) along the circuit's route.
    AIRiderRig& Riding() {
        ai->SetRoute(&Route(), true);
        return *this;
    }
    void Step(int steps = 1) { kit.world.Step(steps, kStep); }
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }
};

}  // namespace ai_test
