/*
 * Moves a character on foot and hands the player over to a car and back. Each frame the input
 * drives the velocity, the heading and the camera's pitch. An enter event from the input casts a
 * ray from the camera; a hit car switches the character off, goes to the rig and takes the camera
 * along. The rig's exit event leads back to OnExitFromCar. Both states share one camera, so each
 * hand-over has to mount it again.
 */
#include "game/Library/Torvel/Scripts/Demo/SimpleCharacterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/Library/Torvel/Scripts/Camera/CameraController.h"
#include "game/Library/Torvel/Scripts/Demo/CharacterInput.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"
#include "game/Library/Torvel/Scripts/Utils/SoundHelper.h"

namespace Mek {

namespace Quat = engine::Quat;
namespace Vec3 = engine::Vec3;

namespace {

// The local pose is reset after the new parent is set, so the camera sits exactly on the holder
// whatever pose it had before.
void Mount(engine::Camera& camera, engine::Transform* parent) {
    camera.transform().SetParent(parent, false);
    camera.transform().SetLocalPosition(Vec3::Zero);
    camera.transform().SetLocalRotation(Quat::Identity);
}

}  // namespace

void SimpleCharacterController::FindCamera() {
    if (Camera) {
        return;
    }
    // Sources are tried in order: the main camera, an object tagged MainCamera, then a new one
    // from the settings' template. The new one gets the tag too, so that a later search by tag can
    // find it. Camera may still be null afterwards, and callers check for that.
    Camera.Reset(engine::Camera::main());
    if (!Camera) {
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("MainCamera", true)) {
            Camera.Reset(tagged->GetComponent<engine::Camera>());
        }
    }
    if (!Camera) {
        PlayerController::RegisterDefaultTemplates();
        if (const engine::GameObject* source =
                engine::Resources::LoadTemplate(B::resourcesSettings().TorvelMainCamera)) {
            engine::GameObject& made = engine::Instantiate(*source);
            made.SetTag("MainCamera");
            Camera.Reset(made.GetComponent<engine::Camera>());
        }
    }
}

void SimpleCharacterController::Start() {
    if (!Input) {
        engine::Log::Error("Input for CharacterController is null");
    }
    body_.Reset(GetComponent<engine::Rigidbody>());
    capsule_.Reset(GetComponent<engine::CapsuleCollider>());
    // An id of 0 stands for not subscribed, which keeps a second Start from adding the handler
    // twice.
    if (Input && enterId_ == 0) {
        enterId_ = Input->OnEntrerInCar.Add([this] { TryEnterCar(); });
    }
    FindCamera();
    if (Camera) {
        Mount(*Camera, CameraParent.get());
    }
    SoundHelper::TryAddAudioListiner(gameObject());
}

void SimpleCharacterController::ShowInput(bool shown) {
    // The input on the character's own object follows the object anyway.
    if (Input && &Input->gameObject() != &gameObject()) {
        Input->gameObject().SetActive(shown);
    }
}

void SimpleCharacterController::OnEnable() {
    ShowInput(true);
}

void SimpleCharacterController::OnDisable() {
    ShowInput(false);
    // Mount gives the camera an identity rotation, so the stored pitch returns to zero as well and
    // the view does not jump on the next Update.
    CameraVerticlaAngle = 0.0f;
    StopAllCoroutines();
}

void SimpleCharacterController::Update() {
    if (!Input) {
        return;
    }
    const engine::Vector2 move = Input->MoveInput();
    const engine::Vector2 view = Input->ViewInput();
    const engine::Vector3 walk =
        (transform().forward() * move.y + transform().right() * move.x) * MaxSpeed;
    if (body_) {
        // The body keeps its fall; the walk sets the rest.
        body_->SetVelocity({walk.x, body_->velocity().y, walk.z});
    } else {
        transform().SetPosition(transform().position() + walk * engine::Time::deltaTime());
    }
    if (view.x != 0.0f) {
        // The turn is multiplied on the left, so it goes about the world's up axis and not the
        // character's own.
        const engine::Quaternion turned =
            Quat::AngleAxis(view.x, Vec3::Up) * transform().rotation();
        transform().SetRotation(turned);
        if (body_) {
            body_->SetRotation(turned);
        }
    }
    // Looking up lowers the angle. At 40 with view.y of -10 the sum is 50, which is held at 45.
    CameraVerticlaAngle = std::clamp(CameraVerticlaAngle - view.y, -45.0f, 45.0f);
    // Pitch is applied only while the camera hangs on the walking holder; a camera mounted
    // elsewhere keeps its own rotation.
    if (Camera && Camera->transform().parent() == CameraParent.get()) {
        Camera->transform().SetLocalRotation(Quat::AngleAxis(CameraVerticlaAngle, Vec3::Right));
    }
}

void SimpleCharacterController::TryEnterCar() {
    // The input can sit on another object, so its event may arrive while the character is off, as
    // it is during a ride.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    if (!PlayerControllerForCar) {
        PlayerControllerForCar.Reset(&PlayerController::GetOrCreatePlayerController());
    }
    if (!CameraParentInCar) {
        if (auto* camera = PlayerControllerForCar->GetComponentInChildren<CameraController>(true)) {
            CameraParentInCar = camera->CameraParentTransform;
        }
    }
    FindCamera();
    if (!Camera) {
        return;
    }
    const engine::Transform& eye = Camera->transform();
    engine::RaycastHit hit;
    const engine::Rigidbody* self = body_.get();
    if (!engine::Physics::Raycast(eye.position(), eye.forward(), hit, EnterDistance,
                                  engine::Physics::DefaultRaycastLayers,
                                  engine::QueryTriggerInteraction::Ignore, self) ||
        !hit.collider) {
        return;
    }
    // The collider that was hit may belong to a child part, so the car is looked for up the
    // hierarchy.
    CarController* car = hit.collider->GetComponentInParent<CarController>();
    if (car == nullptr) {
        return;
    }
    // Switching off comes only after every early return, so a failed attempt leaves the character
    // walking. It runs OnDisable, which hides the input before the rig takes the car.
    gameObject().SetActive(false);
    PlayerController& rig = *PlayerControllerForCar;
    rig.EnterInCar(*car);
    exitId_ = rig.OnExitAction.Add([this](CarController* left) { OnExitFromCar(left); });
    if (Camera) {
        Mount(*Camera, CameraParentInCar.get());
    }
}

void SimpleCharacterController::OnExitFromCar(CarController* car) {
    // TryEnterCar subscribes anew on each ride, so the handler has to go here or the next exit
    // would call it twice.
    if (PlayerControllerForCar) {
        PlayerControllerForCar->OnExitAction.Remove(exitId_);
    }
    exitId_ = 0;
    // Without a car the placement is skipped and the character reappears where it got in.
    if (car != nullptr) {
        const float radius = capsule_ ? capsule_->radius() : 0.5f;
        const float height = capsule_ ? capsule_->height() : 2.0f;
        const engine::Transform& carTransform = car->transform();
        // The driver's door is on the side of the steering wheel (a bike's bar is central).
        const engine::Transform* steer = carTransform.Find("SteeringWheel");
        const float side = steer != nullptr && steer->localPosition().x < 0.0f ? -1.0f : 1.0f;
        const float halfWidth = car->bounds().extents.x;
        // With a radius of 0.5 and a half width of 0.9 the character stands 1.4 to the side,
        // raised by half its height.
        const engine::Vector3 position = carTransform.position() +
                                         carTransform.right() * (side * (radius + halfWidth)) +
                                         Vec3::Up * (height * 0.5f);
        engine::Vector3 forward = carTransform.forward();
        forward.y = 0.0f;
        // A car pointing straight up or down has no level forward left, and LookRotation needs a
        // direction, so the old rotation is kept.
        const engine::Quaternion facing = Vec3::SqrMagnitude(forward) > 0.0f
                                              ? Quat::LookRotation(forward, Vec3::Up)
                                              : transform().rotation();
        transform().SetPositionAndRotation(position, facing);
        // The body gets the same pose as the transform, and its velocity from before the ride is
        // dropped.
        if (body_) {
            body_->SetPosition(position);
            body_->SetRotation(facing);
            body_->SetVelocity(Vec3::Zero);
        }
    }
    gameObject().SetActive(true);
    FindCamera();
    if (Camera) {
        Mount(*Camera, CameraParent.get());
    }
}

// The body and capsule are left out because Start fetches them from the character's own object.
void SimpleCharacterController::RemapReferences(const engine::ObjectRemap& remap) {
    Camera = remap.Remap(Camera);
    CameraParent = remap.Remap(CameraParent);
    CameraParentInCar = remap.Remap(CameraParentInCar);
    Input = remap.Remap(Input);
    PlayerControllerForCar = remap.Remap(PlayerControllerForCar);
}

}  // namespace Mek
