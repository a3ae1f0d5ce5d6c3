#pragma once
// A vehicle part that takes damage: health, the change and death events, instant kill and a
// restore to the health it started with. Damage reaches it once per physics step from the
// vehicle's damage controller, never straight from a contact. Subclasses show the broken state
// in DoDeath and undo it in RestoreObject (after the base restore).
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace engine {
class MeshFilter;
}

namespace Mek {

class DamageableObject : public engine::Behaviour {
public:
    float Health = 100.0f;
    float MaxDamage = std::numeric_limits<float>::infinity();
    // Signed change: negative for damage, positive for restore.
    Action<float> OnChangeHealthAction;
    Action<> OnDeathAction;

    void Awake() override;

    virtual void InitDamageObject();
    virtual void SetDamage(float damage);
    virtual void DoDeath() {}
    virtual void RestoreObject();

    void Kill();
    // Raises the death event and shows the broken state without touching health.
    void Death();
    float GetClampedDamage(float damage) const;
    // Centre of the part in its own space: the mean of its mesh's vertices, the origin without
    // a mesh. Computed once.
    engine::Vector3 CalculateLocalCenterPoint();
    // The part's own mesh filter, looked up on first use (again while there is none).
    engine::MeshFilter* MeshFilter();

    bool IsDead() const { return Health <= 0.0f; }
    bool IsInited() const { return isInited_; }
    float InitHealth() const { return initHealth_; }
    float HealthPercent() const { return healthPercent_; }
    const engine::Vector3& LocalCenterPoint() const { return localCenterPoint_; }

private:
    bool isInited_ = false;
    float initHealth_ = 100.0f;
    float healthPercent_ = 1.0f;
    bool localCenterPointIsCalculated_ = false;
    engine::Vector3 localCenterPoint_{};
    engine::Ref<engine::MeshFilter> meshFilter_;
};

// A part that damage displaces (panels, wheels); restore puts it back where it was made.
class MoveableDO : public DamageableObject {
public:
    engine::Vector3 InitialPos{};

    void Awake() override;
    void RestoreObject() override;
    virtual void MoveObject(const engine::Vector3& damageVelocity);
};

}  // namespace Mek
