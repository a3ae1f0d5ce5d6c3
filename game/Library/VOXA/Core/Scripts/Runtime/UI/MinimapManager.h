#pragma once
// The race interface's minimap manager, one per race scene: makes the blips that stand for
// racers on the minimap, each drawn as its named blip in the general settings' minimap settings
// says and kept on its target by a MinimapBlipFollower. Blips hang under the manager, on the
// minimap layer when the general settings choose one. One blip per target: a racer that leaves
// the race takes its blip with it. Found in the scene, never made on demand: a scene without a
// minimap has no blips.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class MinimapBlipFollower;
class VOXAEntity;

class MinimapManager : public Singleton<MinimapManager> {
public:
    // A blip that follows `target`, with the sprite, colour, scale and sort order of the blip of
    // that name (case ignored). None, and nothing made, without minimap settings or without a
    // blip of that name.
    engine::GameObject* CreateBlip(const std::string& blipName, engine::Transform& target);
    // A blip of those looks (sprite a resource path, scale in map units); none when the target
    // already has one.
    engine::GameObject* CreateBlip(engine::Transform& target, const std::string& sprite,
                                   const engine::Color& color, int scale, int sortOrder);
    // Removes the target's blip and destroys it; nothing when it has none.
    void RemoveBlip(engine::Transform& target);
    // The target's blip, or none.
    engine::GameObject* BlipOf(const engine::Transform& target) const;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnEntityRemoved(VOXAEntity& entity);
    // Entries whose target or blip is gone.
    void Prune();

    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<MinimapBlipFollower>>> _blips;
};

}  // namespace VOXA
