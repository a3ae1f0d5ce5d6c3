#pragma once
// The pieces the race's screens are drawn with: rectangles anchored in their parent, DejaVu
// labels, and dark rounded panels from a nine-sliced sprite made in code ("UI/ShowcasePanel").
// Sizes are in canvas units of the 1280x720 reference resolution.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::HudParts {

inline constexpr const char* kPanelSprite = "UI/ShowcasePanel";

// The panel sprite: a rounded rectangle, white, its corners kept by a nine-slice border.
void RegisterSprites();

engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name,
                            const engine::Vector2& anchor, const engine::Vector2& pivot,
                            const engine::Vector2& position, const engine::Vector2& size);
// A rectangle filling its parent.
engine::RectTransform& Fill(engine::GameObject& parent, const std::string& name);
engine::Text& Label(engine::GameObject& parent, const std::string& name,
                    const engine::Vector2& anchor, const engine::Vector2& pivot,
                    const engine::Vector2& position, const engine::Vector2& size, int fontSize,
                    engine::TextAnchor alignment, bool bold = false);
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name,
                          const engine::Vector2& anchor, const engine::Vector2& pivot,
                          const engine::Vector2& position, const engine::Vector2& size,
                          const engine::Color& colour = {0.05f, 0.06f, 0.09f, 0.62f});

}  // namespace game::HudParts
