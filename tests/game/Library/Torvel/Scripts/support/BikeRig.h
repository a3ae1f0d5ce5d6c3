#pragma once
// A kit test world with one bike on scripted physics, its driver and recording game hooks: the
// fixture of the component tests. Step(n) runs n fixed steps of 0.02 s (one per frame). A bike
// made as a racer carries a kit entity and a respawner, as the race spawner's bikes do.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/support/ScriptedParts.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "support/KitWorld.h"

namespace torvel_test {

enum class Racer { None, Ai, Player };

struct BikeRig {
    testing_support::KitWorld kit;
    testing_support::TestWorld& world = kit.world;
    HooksScope hooks;
    Mek::BikeController* bike = nullptr;
    ScriptedBody* body = nullptr;
    ScriptedWheel* front = nullptr;
    ScriptedWheel* rear = nullptr;
    Driver* driver = nullptr;
    VOXA::VOXAEntity* racer = nullptr;

    explicit BikeRig(const Mek::BikeSetup& setup = TestBikeSetup(), Racer kind = Racer::None) {
        kit.UseCodeHub();
        engine::GameObject& root = engine::GameObject::Create("Bike");
        root.SetActive(false);
        bike = &Mek::BikeBuilder::Build(root, setup, ScriptedPhysics());
        engine::GameObject& rider = engine::GameObject::CreateChild(root, "Rider");
        rider.AddComponent<RecordingRagdoll>().hooks = hooks.hooks.get();
        if (kind != Racer::None) {
            root.AddComponent<RecordingRepositioner>().hooks = hooks.hooks.get();
            racer = &root.AddComponent<VOXA::VOXAEntity>();
            bike->entity.Reset(racer);
        }
        driver = &root.AddComponent<Driver>();
        bike->CarControl.Reset(driver);
        root.SetActive(true);
        if (racer != nullptr) {
            racer->Initialize(false);
            racer->SetIsPlayer(kind == Racer::Player);
        }
        body = bike->GetComponent<ScriptedBody>();
        front = bike->FrontWheel()->GetComponent<ScriptedWheel>();
        rear = bike->RearWheel()->GetComponent<ScriptedWheel>();
    }
    explicit BikeRig(Racer kind) : BikeRig(TestBikeSetup(), kind) {}

    void Step(int fixedSteps = 1) { world.Step(fixedSteps, 0.02); }
};

}  // namespace torvel_test
