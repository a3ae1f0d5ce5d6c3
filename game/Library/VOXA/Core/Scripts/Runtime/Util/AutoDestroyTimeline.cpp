#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AutoDestroyTimeline.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace VOXA {

void AutoDestroyTimeline::OnEnable() {
    _director = gameObject().GetComponent<engine::PlayableDirector>();
    // The director keeps its listeners for good: subscribe once, however often we are enabled.
    if (!_director || _listening) {
        return;
    }
    _listening = true;
    const engine::Ref<AutoDestroyTimeline> self(*this);
    _director->OnStopped([self](engine::PlayableDirector& director) {
        if (AutoDestroyTimeline* owner = self.get()) {
            owner->OnStopped(director);
        }
    });
}

void AutoDestroyTimeline::OnStopped(engine::PlayableDirector& director) {
    engine::Destroy(director.gameObject());
}

}  // namespace VOXA
