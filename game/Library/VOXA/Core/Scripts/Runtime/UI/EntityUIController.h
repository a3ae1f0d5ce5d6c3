#pragma once
// Binds the HUD widgets below it (EntityUIComponent) to one racer: a fixed one (a board row, a
// plate over a bike) or the racer the race camera follows, again at every change of camera
// target while enabled. It steps its widgets every frame in registration order and calls their
// teardown hook when it is destroyed. The widget list only grows.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace VOXA {

class EntityUIComponent;
class VOXAEntity;

class EntityUIController : public engine::Behaviour {
public:
    engine::Ref<VOXAEntity> entity;
    bool autoBindToFocusedEntity = true;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Stores the entity (an empty one too) and binds every widget to it in order.
    virtual void BindElements(VOXAEntity* e);
    void OnCameraTargetChanged(engine::Transform* target);
    void AddUIComponent(EntityUIComponent& component);
    // Binds to the focused racer when following the focus; else nothing.
    void AutoBind();
    void RefreshUI();

    const std::vector<engine::Ref<EntityUIComponent>>& Components() const { return _components; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    EntityUIController() = default;
    EntityUIController(const EntityUIController& other) = default;

    std::vector<engine::Ref<EntityUIComponent>> _components;
};

// A controller with nothing of its own: the HUD corner or a results card.
class EntityUIControllerBasic final : public EntityUIController {};

}  // namespace VOXA
