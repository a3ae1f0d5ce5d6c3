#pragma once
// The walking character of the package's demo scenes: walks and looks with its input, and
// gets into the vehicle it looks at from within 2 m (the player rig then drives it and the
// camera moves to the rig's holder); when the player leaves the vehicle it stands beside the
// driver's side and walks on. Moves through the capsule body on its own object (gravity is
// the body's), which stays upright.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace Mek {

class CarController;
class CharacterInput;
class PlayerController;

class SimpleCharacterController : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> CameraParent;
    engine::Ref<engine::Transform> CameraParentInCar;
    engine::Ref<CharacterInput> Input;
    float ChangeCameraSpeed = 5.0f;
    float CameraSensitivity = 5.0f;
    float MaxSpeed = 5.0f;
    engine::Ref<PlayerController> PlayerControllerForCar;
    float CameraVerticlaAngle = 0.0f;

    // How far ahead the character reaches for a vehicle, metres.
    static constexpr float EnterDistance = 2.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void TryEnterCar();
    void OnExitFromCar(CarController* car);

private:
    void FindCamera();
    void ShowInput(bool shown);

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::CapsuleCollider> capsule_;
    int enterId_ = 0;
    int exitId_ = 0;
};

}  // namespace Mek
