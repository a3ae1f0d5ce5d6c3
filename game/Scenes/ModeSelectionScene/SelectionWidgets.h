#pragma once
// The pieces the mode and track selection screens are built from: a scene root with its canvas,
// stretched rectangles, labels and the menus' buttons.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Common/UIButton.h"

namespace SelectionWidgets {

// The screen's root (named as the screen, with its ZebRoot) and its full-screen canvas.
struct Root {
    engine::GameObject* root = nullptr;
    engine::GameObject* canvas = nullptr;
};
Root MakeRoot(const std::string& sceneName);

engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name,
                            const engine::Vector2& anchorMin, const engine::Vector2& anchorMax);
engine::RectTransform& Panel(engine::GameObject& parent, const std::string& name,
                             const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                             const engine::Color& color);
engine::Text& Label(engine::GameObject& parent, const std::string& name,
                    const engine::Vector2& anchorMin, const engine::Vector2& anchorMax, int size,
                    const std::string& text = {});
// A coloured button with a centred caption; onClick runs on a click.
UIButton& Button(engine::GameObject& parent, const std::string& name,
                 const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                 const engine::Color& color, const std::string& caption,
                 std::function<void()> onClick);

}  // namespace SelectionWidgets
