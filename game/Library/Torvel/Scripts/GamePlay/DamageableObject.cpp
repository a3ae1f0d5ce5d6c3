/*
 * Keeps a part's health and reports changes to it through events. Awake records the starting
 * health, and SetDamage, Kill and RestoreObject measure against that record and keep the health
 * fraction in step with it. Death raises its event first and then runs the DoDeath hook. The
 * moveable variant also records its local position, so that a restore undoes any displacement.
 */
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"

namespace Mek {

void DamageableObject::Awake() {
    InitDamageObject();
    localCenterPoint_ = CalculateLocalCenterPoint();
}

void DamageableObject::InitDamageObject() {
    // A second pass after damage would record the reduced health as the starting one, and
    // RestoreObject would then bring back too little.
    if (isInited_) {
        return;
    }
    isInited_ = true;
    initHealth_ = Health;
    healthPercent_ = 1.0f;
}

float DamageableObject::GetClampedDamage(float damage) const {
    // The inner max keeps the upper bound from dropping below zero, since std::clamp needs ordered
    // bounds; a negative MaxDamage therefore lets no damage through.
    return std::clamp(damage, 0.0f, std::max(MaxDamage, 0.0f));
}

void DamageableObject::SetDamage(float damage) {
    const float clamped = GetClampedDamage(damage);
    if (Health <= 0.0f) {
        return;
    }
    Health -= clamped;
    // Health may end below zero, the fraction may not: 30 left of 100 minus 50 gives -20 and a
    // fraction of 0.
    healthPercent_ = initHealth_ > 0.0f ? engine::Mathf::Clamp01(Health / initHealth_) : 0.0f;
    ActionExtentions::SafeInvoke(OnChangeHealthAction, -clamped);
    if (Health <= 0.0f) {
        ActionExtentions::SafeInvoke(OnDeathAction);
        DoDeath();
    }
}

void DamageableObject::Kill() {
    if (Health <= 0.0f) {
        return;
    }
    // Sent before Health is cleared, because the old value is the amount lost; listeners reading
    // Health here still see it, whereas SetDamage notifies after the change.
    ActionExtentions::SafeInvoke(OnChangeHealthAction, -Health);
    healthPercent_ = 0.0f;
    Health = 0.0f;
    ActionExtentions::SafeInvoke(OnDeathAction);
    DoDeath();
}

void DamageableObject::Death() {
    ActionExtentions::SafeInvoke(OnDeathAction);
    DoDeath();
}

void DamageableObject::RestoreObject() {
    const float difference = initHealth_ - Health;
    if (difference != 0.0f) {
        Health = initHealth_;
        healthPercent_ = 1.0f;
        ActionExtentions::SafeInvoke(OnChangeHealthAction, difference);
    }
}

engine::Vector3 DamageableObject::CalculateLocalCenterPoint() {
    if (!localCenterPointIsCalculated_) {
        // Set even when no usable mesh is found, so the origin then stays the answer.
        localCenterPointIsCalculated_ = true;
        localCenterPoint_ = engine::Vector3{};
        engine::MeshFilter* filter = MeshFilter();
        if (filter != nullptr && filter->sharedMesh() && filter->sharedMesh()->vertexCount() > 0) {
            const std::vector<engine::Vector3>& vertices = filter->sharedMesh()->vertices();
            engine::Vector3 sum{};
            for (const engine::Vector3& vertex : vertices) {
                sum += vertex;
            }
            localCenterPoint_ = sum / static_cast<float>(vertices.size());
        }
    }
    return localCenterPoint_;
}

engine::MeshFilter* DamageableObject::MeshFilter() {
    if (!meshFilter_) {
        meshFilter_.Reset(gameObject().GetComponent<engine::MeshFilter>());
    }
    return meshFilter_.get();
}

void MoveableDO::Awake() {
    DamageableObject::Awake();
    InitialPos = transform().localPosition();
}

void MoveableDO::RestoreObject() {
    DamageableObject::RestoreObject();
    transform().SetLocalPosition(InitialPos);
}

void MoveableDO::MoveObject(const engine::Vector3& damageVelocity) {
    transform().SetLocalPosition(transform().localPosition() + damageVelocity);
}

}  // namespace Mek
