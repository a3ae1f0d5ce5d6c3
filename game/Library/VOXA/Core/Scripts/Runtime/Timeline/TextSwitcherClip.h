#pragma once
// A clip of a text-switcher track: carries its TextSwitcherBehaviour. Clips may overlap and so
// cross-fade; they do not loop, extrapolate, start inside or change speed.
#include "engine/anim/PlayableAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Timeline/TextSwitcherBehaviour.h"

namespace VOXA {

class TextSwitcherClip : public engine::PlayableAsset {
public:
    TextSwitcherBehaviour template_;  // the clip's data ("template" is a C++ keyword)
};

}  // namespace VOXA
