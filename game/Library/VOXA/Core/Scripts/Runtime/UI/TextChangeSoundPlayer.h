#pragma once
// Plays a looping tick while a label's text keeps changing (a counter running up): the sound
// runs while the text changes at least every tenth of a second and stops a tenth of a second
// after the last change, on real time.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace VOXA {

class TextChangeSoundPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::shared_ptr<engine::AudioClip> sound;

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::AudioSource* Source() const { return _audiosource.get(); }
    // The tick is sounding (a paused source still reads as playing, so this is kept here).
    bool Ticking() const { return _ticking; }

private:
    engine::Ref<engine::AudioSource> _audiosource;
    std::string _lastValue;
    float _lastChange = 0.0f;
    float _activeTime = 0.0f;
    bool _ticking = false;
};

}  // namespace VOXA
