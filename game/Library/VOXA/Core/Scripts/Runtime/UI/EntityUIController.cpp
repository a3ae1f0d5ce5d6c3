/*
 * Keeps a list of widgets and points them all at the same racer. Widgets enter the list by
 * registering themselves as they wake or by being collected in BindElements, and AddUIComponent
 * keeps each one single. The first binding comes one frame after Start; later ones follow camera
 * target changes through AutoBind. The list holds references that can turn null, so every pass
 * over it checks each entry before use.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"

namespace VOXA {
namespace {

// One frame first, so that every widget below has woken and registered and the race has
// spawned its racers.
engine::Routine BindAfterAFrame(engine::Ref<EntityUIController> self) {
    co_await engine::NextFrame{};
    // The routine holds a reference and not a plain pointer, because the controller may be
    // destroyed during the frame it waits.
    if (EntityUIController* controller = self.get()) {
        // A racer assigned beforehand wins over the focused one for this first binding.
        if (VOXAEntity* fixed = controller->entity.get()) {
            controller->BindElements(fixed);
        } else {
            controller->AutoBind();
        }
    }
}

}  // namespace

void EntityUIController::OnEnable() {
    VOXAEvents::OnCameraTargetChanged.AddListener(*this,
                                                  &EntityUIController::OnCameraTargetChanged);
}

void EntityUIController::OnDisable() {
    VOXAEvents::OnCameraTargetChanged.RemoveListener(*this,
                                                     &EntityUIController::OnCameraTargetChanged);
}

void EntityUIController::Start() {
    StartCoroutine(BindAfterAFrame(engine::Ref<EntityUIController>(*this)));
}

// UpdateUI must not register widgets with this controller: growing the vector would invalidate the
// loop. Disabled or inactive widgets are skipped here, though binding, refreshing and teardown
// still reach them.
void EntityUIController::Update() {
    for (const engine::Ref<EntityUIComponent>& component : _components) {
        if (EntityUIComponent* widget = component.get(); widget && widget->isActiveAndEnabled()) {
            widget->UpdateUI();
        }
    }
}

void EntityUIController::OnDestroy() {
    for (const engine::Ref<EntityUIComponent>& component : _components) {
        if (EntityUIComponent* widget = component.get()) {
            widget->Destroy();
        }
    }
}

void EntityUIController::BindElements(VOXAEntity* e) {
    // Widgets on inactive objects have not woken; they belong to this controller all the same.
    for (EntityUIComponent* widget : GetComponentsInChildren<EntityUIComponent>(true)) {
        // Controllers can be nested, and the search also returns widgets below an inner one. Only
        // those whose nearest controller is this one are taken, so a card with its own controller
        // keeps its widgets.
        if (widget->GetComponentInParent<EntityUIController>(true) == this) {
            AddUIComponent(*widget);
        }
    }
    // Stored before the widgets are bound, so that a widget waking later finds the current racer
    // in its Awake.
    entity = e ? engine::Ref<VOXAEntity>(*e) : engine::Ref<VOXAEntity>();
    VOXAEntity* bound = entity.get();
    for (const engine::Ref<EntityUIComponent>& component : _components) {
        if (EntityUIComponent* widget = component.get()) {
            widget->Bind(bound);
        }
    }
}

// The new target is ignored; AutoBind asks for the focused racer afresh.
void EntityUIController::OnCameraTargetChanged(engine::Transform*) {
    AutoBind();
}

// Only adds to the list and binds nothing. Duplicates are expected, since a widget that registered
// in Awake is found again by each BindElements.
void EntityUIController::AddUIComponent(EntityUIComponent& component) {
    const bool known = std::any_of(_components.begin(), _components.end(),
                                   [&component](const engine::Ref<EntityUIComponent>& each) {
                                       return each.get() == &component;
                                   });
    if (!known) {
        _components.emplace_back(component);
    }
}

void EntityUIController::AutoBind() {
    // Only the flag is tested, not whether a racer is already set. A controller meant to stay on a
    // fixed racer therefore needs the flag off, or the next camera change replaces that racer.
    if (autoBindToFocusedEntity) {
        BindElements(Helpers::GeneralHelper::GetFocusedEntity());
    }
}

void EntityUIController::RefreshUI() {
    for (const engine::Ref<EntityUIComponent>& component : _components) {
        if (EntityUIComponent* widget = component.get()) {
            widget->Refresh();
        }
    }
}

void EntityUIController::RemapReferences(const engine::ObjectRemap& remap) {
    entity = remap.Remap(entity);
    // Entries are replaced in place, which keeps their number and the stepping order.
    for (engine::Ref<EntityUIComponent>& component : _components) {
        component = remap.Remap(component);
    }
}

}  // namespace VOXA
