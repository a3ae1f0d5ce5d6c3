#pragma once
// The race interface's minimap manager, one per race scene: makes the blips that stand for
// racers on the minimap, each drawn as its named blip in the general settings' minimap settings
// says and kept on its target by a MinimapBlipFollower. Blips hang under the manager, on the
// minimap layer when the general settings choose one. Found in the scene, never made on
// demand: a scene without a minimap has no blips.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class MinimapManager : public Singleton<MinimapManager> {
public:
    // A blip that follows `target`, with the sprite, colour, scale and sort order of the blip of
    // that name (case ignored). None, and nothing made, without minimap settings or without a
    // blip of that name.
    engine::GameObject* CreateBlip(const std::string& blipName, engine::Transform& target);
};

}  // namespace VOXA
