#pragma once
// On the root of every level: the level's skybox and its race object (the track). The race
// screen reads it after it has made the level from its template.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"

class LevelData : public engine::Behaviour {
public:
    void RemapReferences(const engine::ObjectRemap& remap) override { track = remap.Remap(track); }

    std::string material;  // the skybox material's name
    engine::Ref<VOXA::Track> track;
};
