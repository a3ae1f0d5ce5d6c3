#pragma once
// The small building blocks the race-end popups lay out their scenes with: a scene root with its
// canvas, stretched child rectangles, panels, labels and captioned buttons. Stateless.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PopupWidgets {

// The scene root named sceneName (with its ZebRoot) and the canvas under it, returned.
engine::GameObject& SceneCanvas(const std::string& sceneName);
// A child rectangle stretched between the anchors.
engine::RectTransform& Child(engine::GameObject& parent, const std::string& name,
                             const engine::Vector2& anchorMin, const engine::Vector2& anchorMax);
engine::Image& Panel(engine::GameObject& parent, const std::string& name,
                     const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                     const engine::Color& color);
engine::Text& Label(engine::GameObject& parent, const std::string& name,
                    const engine::Vector2& anchorMin, const engine::Vector2& anchorMax, int size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button with its caption; onClick runs on every press.
engine::Button& CaptionButton(engine::GameObject& parent, const std::string& name,
                              const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                              const std::string& caption, const engine::Color& color,
                              std::function<void()> onClick);

}  // namespace PopupWidgets
