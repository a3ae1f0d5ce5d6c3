#pragma once
// The base of a racer's race components (competitor record, AI, drift, respawn, vehicle
// bridges): initialised with their entity when the entity sets itself up, reset with it when a
// race restarts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class VOXAEntity;

class VOXAEntityComponent : public engine::Behaviour {
public:
    VOXAEntity* Entity() const { return entity_.get(); }
    void SetEntity(VOXAEntity* entity);
    bool Initialized() const { return initialized_; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }

    virtual void Initialize(VOXAEntity& entity);
    virtual void ResetValues() {}

protected:
    VOXAEntityComponent() = default;
    // A copy belongs to no entity until its own entity initialises it.
    VOXAEntityComponent(const VOXAEntityComponent& other) : engine::Behaviour(other) {}

private:
    engine::Ref<VOXAEntity> entity_;
    bool initialized_ = false;
};

}  // namespace VOXA
