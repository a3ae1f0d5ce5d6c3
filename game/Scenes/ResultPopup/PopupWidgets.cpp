/*
 * Creates the objects the result popups are made of and returns references for the caller to
 * adjust further. The widgets build on one another: Child makes an anchored rectangle, Panel and
 * Label add an image or a text to one, and CaptionButton joins a panel, a button and a label.
 */
#include "game/Scenes/ResultPopup/PopupWidgets.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

namespace PopupWidgets {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Only the canvas is returned; callers reach the scene root through the canvas's parent, where
// they hang their controller.
GameObject& SceneCanvas(const std::string& sceneName) {
    GameObject& root = GameObject::Create(sceneName);
    root.AddComponent<ZebRoot>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.transform().SetParent(&root.transform(), false);
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // By height: a wide phone gets the same layout with more room at the sides.
    scaler.matchWidthOrHeight = 1.0f;
    return canvas;
}

RectTransform& Child(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                     const Vector2& anchorMax) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    // With both offsets at zero the rectangle matches its anchors: 0.1 to 0.9 covers 80% of the
    // parent. Equal anchors give a size of zero, which the caller then sets through the size
    // delta.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

engine::Image& Panel(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                     const Vector2& anchorMax, const engine::Color& color) {
    auto& image =
        Child(parent, name, anchorMin, anchorMax).gameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& Label(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                    const Vector2& anchorMax, int size, engine::TextAnchor alignment) {
    auto& text =
        Child(parent, name, anchorMin, anchorMax).gameObject().AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    // A label takes no pointer hits, so one laid over a button does not catch the press meant for
    // it.
    text.SetRaycastTarget(false);
    return text;
}

engine::Button& CaptionButton(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                              const Vector2& anchorMax, const std::string& caption,
                              const engine::Color& color, std::function<void()> onClick) {
    engine::Image& image = Panel(parent, name, anchorMin, anchorMax, color);
    // The image is the part of the button that receives the press, since the caption above it lets
    // the pointer through.
    image.SetRaycastTarget(true);
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    engine::Text& text = Label(image.gameObject(), "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, 28);
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetText(caption);
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace PopupWidgets
