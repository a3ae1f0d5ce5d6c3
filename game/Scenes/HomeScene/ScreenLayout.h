#pragma once
// Builds the menu screens' widgets in code, in one line each: the screen's root with its
// ZebRoot and canvas, rectangles by anchors, panels, labels and the menus' buttons (a
// UIButton over a rounded plate with a label). Layout only: no behaviour is bound here.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Common/UIButton.h"

namespace ScreenLayout {

inline const engine::Color kPanelColor{0.05f, 0.06f, 0.09f, 0.78f};
inline const engine::Color kButtonColor{0.13f, 0.15f, 0.2f, 0.92f};
inline const engine::Color kAccentColor{1.0f, 0.62f, 0.16f, 1.0f};
inline const engine::Color kTextColor{0.95f, 0.96f, 1.0f, 1.0f};

struct Screen {
    engine::GameObject* root = nullptr;
    engine::GameObject* canvas = nullptr;
};

// The scene's root (named as the scene, with its ZebRoot) and a screen canvas under it,
// scaled against 1280 x 720.
Screen MakeScreen(const std::string& sceneName);
// A rectangle spanning the anchors of its parent (offsets 0).
engine::RectTransform& Area(engine::GameObject& parent, const std::string& name,
                            const engine::Vector2& anchorMin, const engine::Vector2& anchorMax);
// An area with a plain background.
engine::RectTransform& Panel(engine::GameObject& parent, const std::string& name,
                             const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                             const engine::Color& color = kPanelColor);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    const engine::Vector2& anchorMin, const engine::Vector2& anchorMax, int size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button with its caption as the child "Label".
UIButton& Button(engine::GameObject& parent, const std::string& name, const std::string& caption,
                 const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                 const engine::Color& color = kButtonColor, int fontSize = 26);
// The caption of a button made by Button.
engine::Text* CaptionOf(const engine::GameObject& button);

}  // namespace ScreenLayout
