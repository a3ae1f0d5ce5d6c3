#pragma once
// Loads its playlist into the music manager when its scene starts (a screen's own music).
#include <memory>

#include "engine/core/Behaviour.h"

namespace VOXA {

struct SoundList;

class MusicPlayer : public engine::Behaviour {
public:
    std::shared_ptr<SoundList> playlist;
    bool shuffle = false;
    bool playOnAwake = false;
    bool repeat = false;

    void Start() override;
};

}  // namespace VOXA
