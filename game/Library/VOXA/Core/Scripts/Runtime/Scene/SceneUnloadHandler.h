#pragma once
// Lives on a persistent object and shuts the race machinery down just before a kit scene load
// (input off, kit screens closed, the race torn down, which also saves the kit save, the
// recorders emptied, the music stopped), so that nothing of the old scene keeps running; just after
// the load it releases the audio pause. Each step is skipped when its manager is absent.
#include "engine/core/Behaviour.h"

namespace VOXA {

class SceneUnloadHandler : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBeforeSceneLoad();
    void OnAfterSceneLoad();
};

}  // namespace VOXA
