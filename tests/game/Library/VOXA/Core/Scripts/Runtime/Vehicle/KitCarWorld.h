#pragma once
// A kit car on a flat ground in a running engine with the kit's code settings hub (grip and
// drift handling at their defaults, the kit car's default surfaces), for the kit vehicle tests.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/KitCar/KitCars.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VehicleHandlingData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurfaceManager.h"
#include "support/KitWorld.h"

namespace testing_support {

struct KitCarWorld {
    static constexpr double kStep = 0.02;

    KitWorld kit;
    engine::GameObject* ground = nullptr;

    KitCarWorld() {
        VOXA::VOXACore& hub = kit.UseCodeHub();
        hub.vehicleSettings->gripHandling = std::make_shared<VOXA::VehicleHandlingData>();
        hub.vehicleSettings->driftHandling = std::make_shared<VOXA::VehicleHandlingData>();
        VOXA::KitCars::InstallDefaultSurfaces();
        engine::Resources::Register<engine::AudioClip>("Tests/KitNitrous", [] {
            return engine::AudioClip::Create("nitrous", std::vector<float>(2205, 0.1f), 1, 22050);
        });
        hub.vehicleSettings->nitroSound = "Tests/KitNitrous";
        engine::GameObject::Create("WheelSurfaceManager").AddComponent<VOXA::WheelSurfaceManager>();
        ground = &engine::GameObject::Create("Ground");
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>().SetSize({400.0f, 1.0f, 400.0f});
    }

    // A kit car from its template, standing at z on the ground, started.
    VOXA::VehicleController& Car(float z = 0.0f) {
        VOXA::KitCars::Register();
        engine::GameObject* prefab = engine::Resources::LoadTemplate(VOXA::KitCars::kTemplatePath);
        engine::GameObject& car = engine::Instantiate(*prefab);
        car.transform().SetPosition({0.0f, 0.6f, z});
        Step(1);
        return *car.GetComponent<VOXA::VehicleController>();
    }

    void Step(int frames) { kit.world.Step(frames, kStep); }
    // Steps until the car is below 2 km/h (at most 20 s).
    void StepUntilSlow(const VOXA::VehicleController& car) {
        for (int i = 0; i < 1000; ++i) {
            if (engine::Vec3::Magnitude(car.Body()->velocity()) * 3.6f < 2.0f) {
                return;
            }
            Step(1);
        }
    }
};

}  // namespace testing_support
