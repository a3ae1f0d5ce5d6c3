#pragma once
// Shows an object (typically a camera sequence) in one race state only, at the focused racer's
// position, and hides it again on restart (a shot sequence on it then starts over). The target
// starts hidden.
#include "engine/camera/BlendListCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class RaceStateObjectActivator : public engine::Behaviour {
public:
    RaceState activeState = RaceState::PreRace;
    engine::Ref<engine::GameObject> targetObject;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRaceStateChanged(RaceState state);
    void OnRaceRestart();

    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::BlendListCamera* BlendListCamera() const { return _blendListCamera.get(); }

private:
    engine::Ref<engine::BlendListCamera> _blendListCamera;
};

}  // namespace VOXA
