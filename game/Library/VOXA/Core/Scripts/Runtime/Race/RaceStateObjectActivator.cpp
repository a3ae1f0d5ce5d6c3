/*
 * Race events drive the visibility of one target object. Awake hides the target and keeps its shot
 * sequence, if it has one; from then on each state change shows or hides it, and a restart hides
 * it and rewinds the sequence. The listeners are held only while the component is enabled, so
 * changes made while it is disabled are not caught up on.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStateObjectActivator.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"

namespace VOXA {

void RaceStateObjectActivator::Awake() {
    if (engine::GameObject* target = targetObject.get()) {
        _blendListCamera = target->GetComponent<engine::BlendListCamera>();
        target->SetActive(false);
    }
}

void RaceStateObjectActivator::OnEnable() {
    VOXAEvents::OnRaceStateChanged.AddListener(*this,
                                               &RaceStateObjectActivator::OnRaceStateChanged);
    VOXAEvents::OnRaceRestart.AddListener(*this, &RaceStateObjectActivator::OnRaceRestart);
}

void RaceStateObjectActivator::OnDisable() {
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this,
                                                  &RaceStateObjectActivator::OnRaceStateChanged);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &RaceStateObjectActivator::OnRaceRestart);
}

void RaceStateObjectActivator::OnRaceStateChanged(RaceState state) {
    engine::GameObject* target = targetObject.get();
    if (target == nullptr) {
        return;
    }
    // Any state other than activeState hides the target, so leaving the state needs no handler of
    // its own.
    const bool shown = state == activeState;
    target->SetActive(shown);
    if (shown) {
        // The position is taken once, at the moment of showing, and not followed afterwards. With
        // no focused racer the target appears where it last stood.
        if (const VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity()) {
            target->transform().SetPosition(focused->transform().position());
        }
    }
}

void RaceStateObjectActivator::OnRaceRestart() {
    if (engine::GameObject* target = targetObject.get()) {
        target->SetActive(false);
    }
    // The next showing starts from the first shot, as if no camera came before.
    if (engine::BlendListCamera* shots = _blendListCamera.get()) {
        shots->OnTransitionFromCamera(nullptr, engine::Vector3{0.0f, 1.0f, 0.0f}, 0.0f);
    }
}

void RaceStateObjectActivator::RemapReferences(const engine::ObjectRemap& remap) {
    // Both references must be remapped together, or a restart could rewind the shots of a
    // different object from the one it hides.
    targetObject = remap.Remap(targetObject);
    _blendListCamera = remap.Remap(_blendListCamera);
}

}  // namespace VOXA
