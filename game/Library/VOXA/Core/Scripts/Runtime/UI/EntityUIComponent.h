#pragma once
// The base of every HUD widget that shows one racer. A widget never looks for its racer: on
// waking it registers with the nearest EntityUIController on its object or above it, and the
// controller binds it, steps it every frame and forwards refreshes. An empty bind is ignored, so
// a widget keeps showing its last racer when the focus goes nowhere.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class EntityUIController;
class VOXAEntity;

class EntityUIComponent : public engine::Behaviour {
public:
    VOXAEntity* Entity() const { return entity_.get(); }
    void SetEntity(VOXAEntity* entity);

    // Registration with the nearest controller. Subclasses that extend it run it first.
    void Awake() override;
    // Steps the widget itself only while no controller does, so each widget runs once a frame.
    void Update() override;

    // Empty: ignored. Else the widget takes the entity and refreshes. Overrides call this first.
    virtual void Bind(VOXAEntity* entity);
    // The continuously changing values of the bound racer.
    virtual void UpdateUI() = 0;
    // Everything event-driven, read again from the bound racer.
    virtual void Refresh() = 0;
    // Teardown hook, called by the controller as it goes.
    virtual void Destroy() = 0;

    EntityUIController* Controller() const { return controller_.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    EntityUIComponent() = default;
    EntityUIComponent(const EntityUIComponent& other) = default;

private:
    engine::Ref<VOXAEntity> entity_;
    engine::Ref<EntityUIController> controller_;
};

}  // namespace VOXA
