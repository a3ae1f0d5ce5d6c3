#pragma once
// The ears of the scene, on the camera: the audio system hears from the first enabled listener.
// The global pause and volume live here too, as the game asks for them (pause stops every
// source that does not ignore it; a paused source still counts as playing).
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
