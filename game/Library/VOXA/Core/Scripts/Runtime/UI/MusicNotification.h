#pragma once
// A toast with the title of every music track that starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NotificationDisplay.h"

namespace VOXA {

struct SoundData;

class MusicNotification : public engine::Behaviour {
public:
    engine::Ref<NotificationDisplay> display;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnMusicPlay(SoundData& track);
};

}  // namespace VOXA
