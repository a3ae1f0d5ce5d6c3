/*
 * Replaces the display bike on the garage stage. Spawn marks the old copy for destruction and
 * starts a routine that instantiates the new one hidden, strips it down to a showpiece and dresses
 * it. One frame later the routine shows the copy and hands body and rider to GarageAnimController.
 * _instancedVehicle links the steps: it is set before the wait and read again after it.
 */
#include "game/Scenes/GarageManager/GarageVehicleSpawner.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/Sound/CarSFX.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scripts/Core/VehicleCustomizeController.h"

std::string GarageVehicleSpawner::DisplayTemplatePath(const Data::Model::Bike& bike) {
    // No prefab gives an empty path instead of the bare prefix.
    return bike.Prefab.empty() ? std::string() : kDisplayTemplatePrefix + bike.Prefab;
}

void GarageVehicleSpawner::Spawn(const std::shared_ptr<const Data::Model::Bike>& bike) {
    DestroyActiveVehicle();
    StartCoroutine(InstantiateRoutine(bike));
}

// The reference is not cleared here, so until the object is really gone a reader can still get a
// bike whose destruction is pending.
void GarageVehicleSpawner::DestroyActiveVehicle() {
    if (engine::GameObject* vehicle = _instancedVehicle.get()) {
        engine::Destroy(*vehicle);
    }
}

void GarageVehicleSpawner::StripDisplayCopy(engine::GameObject& copy) {
    // Collected first, because destroying a component while walking components() would change the
    // list under the loop.
    std::vector<engine::Component*> doomed;
    for (const auto& component : copy.components()) {
        engine::Component* c = component.get();
        if (dynamic_cast<engine::Transform*>(c) == nullptr &&
            dynamic_cast<engine::Rigidbody*>(c) == nullptr &&
            dynamic_cast<Core::VehicleCustomizeController*>(c) == nullptr) {
            doomed.push_back(c);
        }
    }
    for (engine::Component* component : doomed) {
        engine::DestroyImmediate(*component);
    }
    // The copy is inactive by now, so inactive objects have to be included in the search.
    for (engine::AudioSource* source : copy.GetComponentsInChildren<engine::AudioSource>(true)) {
        engine::DestroyImmediate(*source);
    }
    if (auto* engineSound = copy.GetComponentInChildren<Mek::CarSFX>(true)) {
        engine::GameObject& soundObject = engineSound->gameObject();
        if (&soundObject != &copy) {
            engine::DestroyImmediate(soundObject);
        } else {
            engine::DestroyImmediate(*engineSound);
        }
    }
    // Spared in the first pass and taken last, so no component removed above has to exist without
    // it.
    if (auto* body = copy.GetComponent<engine::Rigidbody>()) {
        engine::DestroyImmediate(*body);
    }
}

// The bike is taken by value: the coroutine then shares ownership across the wait, where a
// reference could dangle.
engine::Routine GarageVehicleSpawner::InstantiateRoutine(
    std::shared_ptr<const Data::Model::Bike> bike) {
    const engine::Transform* point = spawnPoint.get();
    if (!bike || bike->Prefab.empty() || point == nullptr) {
        co_return;
    }
    const std::string path = DisplayTemplatePath(*bike);
    const engine::GameObject* source = engine::Resources::LoadTemplate(path);
    if (source == nullptr) {
        engine::Log::Warning("Garage: no display template " + path);
        co_return;
    }
    engine::GameObject* parent = garageAnimParent.get();
    engine::GameObject& copy = engine::Instantiate(*source, point->position(), point->rotation(),
                                                   parent ? &parent->transform() : nullptr);
    // Hidden until the next frame, so the bike is not seen before it is stripped and dressed.
    copy.SetActive(false);
    copy.SetName(kCopyName);
    _instancedVehicle = copy;

    engine::Animator* riderAnimator = copy.GetComponentInChildren<engine::Animator>(true);
    if (riderAnimator != nullptr) {
        riderAnimator->Play(GarageAnimController::kStandingState);
    }
    StripDisplayCopy(copy);
    if (auto* dressing = copy.GetComponent<Core::VehicleCustomizeController>()) {
        dressing->Init(false);
    }
    // A raw pointer could go stale during the wait; the Ref tests false once the animator is
    // destroyed.
    engine::Ref<engine::Animator> animator(riderAnimator);
    co_await engine::NextFrame{};

    // Read again, since the vehicle may have been destroyed during the wait.
    engine::GameObject* current = _instancedVehicle.get();
    if (current == nullptr) {
        co_return;
    }
    current->SetActive(true);
    if (const engine::Transform* at = spawnPoint.get()) {
        current->transform().SetPositionAndRotation(at->position(), at->rotation());
    }
    if (!animator) {
        co_return;
    }
    engine::Transform* body = current->transform().Find(kBodyName);
    GarageAnimController* visibility = GarageAnimController::Instance();
    // The body must sit directly under the copy's root. Init moves the rider next to the body, so
    // he stays inside the copy and is destroyed along with it.
    if (body != nullptr && body->parent() == &current->transform() && visibility != nullptr) {
        visibility->Init(body->gameObject(), animator->gameObject());
    }
}

void GarageVehicleSpawner::RemapReferences(const engine::ObjectRemap& remap) {
    spawnPoint = remap.Remap(spawnPoint);
    garageAnimParent = remap.Remap(garageAnimParent);
    _instancedVehicle = remap.Remap(_instancedVehicle);
}
