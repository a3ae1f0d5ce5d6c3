/*
 * Creates UI objects in layers: Rect makes an anchored child, Panel adds an image to it, Label
 * adds text, and Button puts a UIButton and a caption label on a Panel. MakeRoot comes first,
 * since its canvas is the parent a screen hangs the rest from. The widget helpers return a
 * reference into the new object, so callers can go on styling or wiring it.
 */
#include "game/Scenes/ModeSelectionScene/SelectionWidgets.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

namespace SelectionWidgets {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

Root MakeRoot(const std::string& sceneName) {
    GameObject& root = GameObject::Create(sceneName);
    root.AddComponent<ZebRoot>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.transform().SetParent(&root.transform(), false);
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    // A value of 1 matches the height alone, so text size follows the screen's height and not its
    // width.
    canvasObject.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
    return {&root, &canvasObject};
}

RectTransform& Rect(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                    const Vector2& anchorMax) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    // Zero offsets put the edges right on the anchors, so the anchors alone give the size: {0.2,
    // 0.08} to {0.8, 0.26} covers 60% of the parent's width and 18% of its height.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

RectTransform& Panel(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                     const Vector2& anchorMax, const engine::Color& color) {
    RectTransform& rect = Rect(parent, name, anchorMin, anchorMax);
    rect.gameObject().AddComponent<engine::Image>().SetColor(color);
    return rect;
}

engine::Text& Label(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                    const Vector2& anchorMax, int size, const std::string& text) {
    auto& label =
        Rect(parent, name, anchorMin, anchorMax).gameObject().AddComponent<engine::Text>();
    label.SetFontSize(size);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text is left out of pointer hits. A caption spans its whole button, so the hit lands on the
    // button's own panel beneath it.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

UIButton& Button(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                 const Vector2& anchorMax, const engine::Color& color, const std::string& caption,
                 std::function<void()> onClick) {
    RectTransform& rect = Panel(parent, name, anchorMin, anchorMax, color);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    Label(rect.gameObject(), "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}, 30, caption)
        .SetFontStyle(engine::FontStyle::Bold);
    // An empty handler adds no listener; the caller can then wire the button through the returned
    // reference.
    if (onClick) {
        button.onClick.AddListener(std::move(onClick));
    }
    return button;
}

}  // namespace SelectionWidgets
