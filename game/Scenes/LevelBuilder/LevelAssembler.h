#pragma once
// Makes a level's objects from its template data, under a given root (a resource template, or a
// live object for the level builder's preview). The layout:
//   root (LevelData)
//     Scene / Track_<id> / Road (one per road, a child per surface), minimap, Terrain, StartGrid
//     Scene / TrackObjectsEnabler, RespawnTrigger, IntroCameraSequence (its shots),
//             TrackProps (marshal boards, turning signs, headlight switches)
//     [VOXA] / Track / Route [Checkpoint], Route [AI] (and one per branch), Route [Camera],
//                      Grid [Standing Start], Grid [Rolling Start]
// Each road surface that collides carries a static mesh collider of its triangles, the ground a
// terrain collider of the template's heights; the respawn plane is a trigger box. The routes are
// set up once assembled.
#include "engine/core/GameObject.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"

namespace LevelLayers {
// The layer the minimap camera draws.
inline constexpr int kMiniMap = 9;
}  // namespace LevelLayers

struct LevelAssemblyOptions {
    // Off for a race whose riders ride no bodies (the headless race): the roads get their
    // objects but no meshes and no colliders, which are most of a level's memory.
    bool roadGeometry = true;
    // Off for a race nobody watches (the headless race runner): the roads keep their colliders
    // and ground types but no meshes to draw, which would only hold memory.
    bool roadRendering = true;
};

void AssembleLevel(const LevelTemplate& level, engine::GameObject& root,
                   const LevelAssemblyOptions& options = {});
