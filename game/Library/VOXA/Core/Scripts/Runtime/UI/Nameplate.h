#pragma once
// The name plate that floats over a racer: a container of widgets (NameplateElement) bound to
// one entity. Every late update, after the racers moved, it stands heightOffset metres above
// its entity; without an entity (never bound, or the racer is gone) it hides. A plate that
// follows the focused entity rebinds whenever the race camera focuses another racer.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class VOXAEntity;

class Nameplate : public engine::Behaviour {
public:
    // Binds to the entity the race camera follows, again at each change of focus.
    bool autoBindToFocusedEntity = false;
    float heightOffset = 2.0f;

    // Binds every element of the plate (inactive ones too) to the entity and moves the plate
    // over it.
    void BindElements(VOXAEntity& entity);

    VOXAEntity* Entity() const { return entity_.get(); }
    bool IsShown() const { return shown_; }

    void LateUpdate() override;

private:
    void Follow();
    void SetShown(bool shown);

    engine::Ref<VOXAEntity> entity_;
    bool shown_ = true;
};

}  // namespace VOXA
