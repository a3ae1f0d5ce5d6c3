#pragma once
// Ends a one-shot's object once its source has played the clip through or stopped.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace VOXA {

class AutoDestroyAudiosource : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> src;

    void Awake() override;
    void Update() override;
};

}  // namespace VOXA
