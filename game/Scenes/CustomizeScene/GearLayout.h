#pragma once
// Small builders for the garage screens' and popups' layouts: a scene root with its canvas,
// anchored boxes, labels and buttons. Positions are anchors in the parent's rectangle, so a
// layout keeps its shape on any screen size.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Common/UIButton.h"

namespace GearLayout {

struct SceneRoot {
    engine::GameObject* root = nullptr;    // named as the scene, with its ZebRoot
    engine::GameObject* canvas = nullptr;  // the screen's canvas under it
};

// The root of a screen or popup scene named `sceneName`, with a canvas scaled by height.
SceneRoot MakeSceneRoot(const std::string& sceneName);

// An object under `parent` filling the anchors' rectangle; with an image when `color` is set.
engine::RectTransform& Box(engine::GameObject& parent, const std::string& name,
                           const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                           const engine::Color* color = nullptr);
engine::RectTransform& Box(engine::GameObject& parent, const std::string& name,
                           const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                           const engine::Color& color);

engine::Text& Label(engine::GameObject& parent, const std::string& name,
                    const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    const std::string& text = {});

// A menu button with a caption over a coloured face.
UIButton& Button(engine::GameObject& parent, const std::string& name, const std::string& caption,
                 const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                 const engine::Color& face);

// A horizontal scrolling list: a masked viewport and a content that grows with its tiles.
engine::ScrollRect& HorizontalList(engine::GameObject& parent, const std::string& name,
                                   const engine::Vector2& anchorMin,
                                   const engine::Vector2& anchorMax);

inline const engine::Color kPanel{0.05f, 0.07f, 0.11f, 0.88f};
inline const engine::Color kGreen{0.16f, 0.62f, 0.36f, 1.0f};
inline const engine::Color kBlue{0.18f, 0.42f, 0.78f, 1.0f};
inline const engine::Color kGrey{0.28f, 0.30f, 0.35f, 1.0f};
inline const engine::Color kGold{1.0f, 0.78f, 0.25f, 1.0f};

}  // namespace GearLayout
