#pragma once
// A world-space text that fades out and removes itself once something enters (or leaves) its
// trigger. A fade, once started, runs to its end; further trigger events do not restart it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace Mek {

class DisappearingText : public engine::Behaviour {
public:
    enum class DisappearAction { OnTriggerEnter = 0, OnTriggerExit = 1 };

    engine::Ref<engine::Text> Text;
    float DisappearTime = 3.0f;
    DisappearAction Action = DisappearAction::OnTriggerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool Disappearing() const { return disappearing_; }

private:
    void StartDisappear();
    engine::Routine Disappear();

    engine::Coroutine disappearCoroutine_;
    bool disappearing_ = false;
};

}  // namespace Mek
