#pragma once
// The race's minimap as this game draws it: an orthographic camera 100 m above the followed
// racer that sees only the minimap layer (the level's copy of the road and the racers' blips)
// into a render texture, the blips' template and pictures, and the HUD's round-cornered frame
// that shows the texture (top left, under the racer's card).
#include "engine/core/GameObject.h"

namespace game::MinimapView {

inline constexpr const char* kBlipTemplate = "VOXA/UI/MinimapBlip";
inline constexpr const char* kViewSprite = "UI/Minimap/View";
inline constexpr int kTextureSize = 256;

void RegisterTemplates();
// The minimap manager and its camera under root; made before the race spawns its racers, so
// that each gets its blip.
engine::GameObject& Build(engine::GameObject& root);
// The frame under the HUD.
void BuildFrame(engine::GameObject& hud);

}  // namespace game::MinimapView
