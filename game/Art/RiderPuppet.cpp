#include "game/Art/RiderPuppet.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/Art/BikeRig.h"

namespace game {
namespace {

namespace Quat = engine::Quat;

// Mesh parts of the generated rider and the physical bones they wear, parents first so that
// a part is placed after the part it hangs from.
constexpr std::pair<const char*, const char*> kParts[] = {
    {"Rider/Torso", "Rider/Hips/Spine"},     {"Rider/Torso/Helmet", "Rider/Hips/Spine/Head"},
    {"Rider/ArmL", "Rider/Hips/Spine/ArmL"}, {"Rider/ArmR", "Rider/Hips/Spine/ArmR"},
    {"Rider/LegL", "Rider/Hips/LegL"},       {"Rider/LegR", "Rider/Hips/LegR"},
};

using Pose = RiderPuppet::Pose;

Pose WorldOf(const engine::Transform& t) {
    return {t.position(), t.rotation()};
}
Pose Compose(const Pose& a, const Pose& b) {
    return {a.position + a.rotation * b.position, a.rotation * b.rotation};
}
Pose Inverse(const Pose& p) {
    const engine::Quaternion inverse = Quat::Inverse(p.rotation);
    return {inverse * (-p.position), inverse};
}

}  // namespace

RiderPuppet* RiderPuppet::Attach(engine::GameObject& drawn, engine::GameObject& racer) {
    const engine::Transform* rider = racer.transform().Find("Rider");
    if (rider == nullptr || rider->gameObject().GetComponent<engine::Animator>() == nullptr ||
        drawn.transform().Find("Rider/Torso") == nullptr) {
        return nullptr;
    }
    auto& puppet = drawn.AddComponent<RiderPuppet>();
    puppet.racer_.Reset(&racer.transform());
    if (BikeRig* rig = drawn.GetComponent<BikeRig>()) {
        rig->poseRider = false;  // the bones pose it now
    }
    return &puppet;
}

void RiderPuppet::Start() {
    Bind();
}

void RiderPuppet::Bind() {
    parts_.clear();
    engine::Transform* racer = racer_.get();
    if (racer == nullptr) {
        return;
    }
    engine::Transform* rider = racer->Find("Rider");
    if (engine::Transform* hips = racer->Find("Rider/Hips")) {
        hips_.Reset(hips->gameObject().GetComponent<engine::Rigidbody>());
    }
    engine::Animator* animator =
        rider != nullptr ? rider->gameObject().GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr && animator->isActiveAndEnabled()) {
        // The centre pose: the one the generated rider is modelled in.
        animator->SetFloat("SteerAngle", 0.0f);
        animator->Evaluate(0.0f);
    }
    // Both trees in their own root's space, so that the drawn bike's place does not matter.
    const Pose drawnRoot = Inverse(WorldOf(transform()));
    const Pose racerRoot = Inverse(WorldOf(*racer));
    for (const auto& [meshPath, bonePath] : kParts) {
        engine::Transform* mesh = transform().Find(meshPath);
        engine::Transform* bone = racer->Find(bonePath);
        if (mesh == nullptr || bone == nullptr) {
            continue;
        }
        const Pose meshInRoot = Compose(drawnRoot, WorldOf(*mesh));
        const Pose boneInRoot = Compose(racerRoot, WorldOf(*bone));
        parts_.push_back({mesh, bone, Compose(Inverse(boneInRoot), meshInRoot)});
    }
}

void RiderPuppet::LateUpdate() {
    const engine::Transform* racer = racer_.get();
    if (racer == nullptr) {
        return;
    }
    // Seated, the physical tree's pose carried over onto the drawn bike's; thrown off, the
    // bones' own.
    const engine::Rigidbody* hips = hips_.get();
    const bool seated = hips == nullptr || hips->isKinematic();
    const Pose carry = seated ? Compose(WorldOf(transform()), Inverse(WorldOf(*racer))) : Pose{};
    for (const Part& part : parts_) {
        engine::Transform* mesh = part.mesh.get();
        const engine::Transform* bone = part.bone.get();
        if (mesh == nullptr || bone == nullptr) {
            continue;
        }
        const Pose placed = Compose(carry, Compose(WorldOf(*bone), part.offset));
        mesh->SetPositionAndRotation(placed.position, placed.rotation);
    }
}

}  // namespace game
