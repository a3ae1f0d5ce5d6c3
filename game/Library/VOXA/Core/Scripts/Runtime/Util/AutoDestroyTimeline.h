#pragma once
// Destroys the object of its timeline when the timeline stops, for one-shot cut scenes and
// effects. The stop listener holds only a handle to this component, so once the component is
// destroyed a later stop does nothing (the director has no way to drop a listener).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class PlayableDirector;
}

namespace VOXA {

class AutoDestroyTimeline : public engine::Behaviour {
public:
    void OnEnable() override;

private:
    void OnStopped(engine::PlayableDirector& director);

    engine::Ref<engine::PlayableDirector> _director;
    bool _listening = false;
};

}  // namespace VOXA
