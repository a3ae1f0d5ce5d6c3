#pragma once
// The base of every vehicle of the package, on the vehicle's root object next to its body: the
// wheels (front first for a bike), the centre-of-mass marker, the per-step measurement every
// other part reads (speed in m/s, the slide angle, grounded), collision and reset events, and
// the reset that puts the vehicle back on its wheels. Owns nothing but its own state.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"
#include "game/Library/Torvel/Scripts/GamePlay/IVehicleBody.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"

namespace engine {
class Collision;
}

namespace Mek {

class Wheel;

class VehicleController : public engine::Behaviour {
public:
    std::string VehicleName;
    // Every wheel; for a bike element 0 is the front wheel and element 1 the rear.
    std::vector<engine::Ref<Wheel>> Wheels;
    engine::Ref<engine::Transform> COM;
    engine::Ref<engine::Transform> FirstPersonCameraPos;
    Action<VehicleController&, const engine::Collision&> CollisionAction;
    Action<VehicleController&, const engine::Collision&> CollisionStayAction;
    Action<> BeforeResetVehicleAction;
    Action<> AfterResetVehicleAction;
    bool IsPlayerVehicle = false;
    bool IsLocalVehicle = true;
    // The racing kit's entity of this vehicle, set by the kit's spawner; empty outside races.
    engine::Ref<VOXA::VOXAEntity> entity;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    virtual void ResetVehicle();
    virtual void RestoreVehicle();

    // The body the vehicle drives (its root object's IVehicleBody); null without one.
    IVehicleBody* RB() const { return body_.get(); }
    const engine::Bounds& bounds() const { return bounds_; }
    void SetBounds(const engine::Bounds& bounds);
    float Size() const { return size_; }

    bool VehicleIsGrounded() const { return vehicleIsGrounded_; }
    float CurrentSpeed() const { return currentSpeed_; }
    float VelocityAngle() const { return velocityAngle_; }
    float PrevVelocityAngle() const { return prevVelocityAngle_; }
    // Speed in the package's display unit (km/h or mph).
    float SpeedInHour() const;
    // 0 below 1 m/s, else 1 forward and -1 backward.
    int VehicleDirection() const;
    // The renderers whose visibility is the vehicle's. None (a bike without views yet) counts
    // as visible, as every vehicle did before it had any.
    std::vector<engine::Ref<engine::Renderer>> BaseViews;
    // True when a camera saw any base view; rechecked at most every 0.5 s of game time.
    bool VehicleIsVisible() const;

    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    void SetPosition(const engine::Vector3& position);
    void SetRotation(const engine::Quaternion& rotation);

    // The signed angle (degrees, positive to the right) of a local horizontal velocity; 0 when
    // the vehicle barely moves sideways or forwards.
    static float VelocityAngleOf(const engine::Vector3& localVelocity);

protected:
    // Speed, slide angle and grounded, at the start of every physics step.
    void MeasureVehicle();

private:
    mutable float LastCheckVisibleTime = -1.0f;
    mutable bool _VehicleIsVisible = true;
    engine::Ref<IVehicleBody> body_;
    engine::Bounds bounds_{};
    float size_ = 0.0f;
    bool vehicleIsGrounded_ = false;
    float currentSpeed_ = 0.0f;
    float velocityAngle_ = 0.0f;
    float prevVelocityAngle_ = 0.0f;
};

}  // namespace Mek
