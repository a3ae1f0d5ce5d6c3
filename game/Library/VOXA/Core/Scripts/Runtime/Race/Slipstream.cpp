/*
 * Start caches the racer's body, vehicle and box, and each physics step then runs Pull on them.
 * Pull looks for a body ahead, compares both speeds with the settings and pushes the racer if they
 * suffice. Every path through Pull sets _active anew, so it tells the outcome of the latest call.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Slipstream.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/SlipstreamSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
// A box of no size (a racer without a bounding box) is swept as a thin one: the physics engine
// cannot sweep a point-sized box.
constexpr float kMinHalfExtent = 0.01f;

const SlipstreamSettings* Settings() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().slipstreamSettings.get() : nullptr;
}

}  // namespace

void Slipstream::Start() {
    if (Settings() == nullptr) {
        return;
    }
    _rigid = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    _vehicle = engine::Ref<IVehicle>(GetComponent<IVehicle>());
    if (BoundingBox* box = gameObject().GetComponentInChildren<BoundingBox>(true)) {
        _size = box->Size();
        _center = box->Center();
    }
    // Stays false if the settings were missing at Start, and FixedUpdate then does nothing even if
    // settings turn up later.
    _started = true;
}

void Slipstream::FixedUpdate() {
    if (const SlipstreamSettings* settings = Settings(); settings != nullptr && _started) {
        Pull(*settings);
    }
}

void Slipstream::Pull(const SlipstreamSettings& settings) {
    engine::Rigidbody* body = _rigid.get();
    IVehicle* vehicle = _vehicle.get();
    if (!settings.enabled || body == nullptr || vehicle == nullptr) {
        _active = false;
        return;
    }
    const engine::Transform& racer = transform();
    const engine::Vector3 half{std::max(_size.x * 0.5f, kMinHalfExtent),
                               std::max(_size.y * 0.5f, kMinHalfExtent),
                               std::max(_size.z * 0.5f, kMinHalfExtent)};
    engine::RaycastHit hit;
    // The racer's own body is passed along so that the sweep does not stop at the racer itself.
    const bool ahead = engine::Physics::BoxCast(
        racer.position() + racer.rotation() * _center, half, racer.forward(), hit, racer.rotation(),
        settings.maxRange, static_cast<int>(settings.layers),
        engine::QueryTriggerInteraction::Ignore, body);
    if (!ahead) {
        _active = false;
        return;
    }
    const engine::Collider* collider = hit.collider.get();
    const engine::Rigidbody* leader =
        collider ? collider->gameObject().GetComponentInParent<engine::Rigidbody>() : nullptr;
    // Something without a rigid body counts as standing still. As the comparison below is strict,
    // it gives no pull even with a minimum speed of 0.
    const float lead =
        leader ? engine::Vec3::Magnitude(leader->velocity()) * kMetresPerSecondToKmh : 0.0f;
    // The leader needs only more than half the minimum. With a minimum of 100, a leader at 20 m/s
    // makes 72 km/h and passes the bar of 50, while the racer itself must reach 100.
    _active = vehicle->CurrentSpeed() >= settings.minSpeed && lead > settings.minSpeed * 0.5f;
    if (_active) {
        body->AddForce(racer.forward() * settings.strength * vehicle->ThrottleInput(),
                       engine::ForceMode::Acceleration);
    }
}

}  // namespace VOXA
