/*
 * Builds UI objects in code and returns what it made, so that callers can adjust it further.
 * Panels, labels and buttons all start from Area, which places an object by its anchors alone. A
 * button's caption is a child found again by its name.
 */
#include "game/Scenes/HomeScene/ScreenLayout.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

namespace ScreenLayout {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

Screen MakeScreen(const std::string& sceneName) {
    GameObject& root = GameObject::Create(sceneName);
    root.AddComponent<ZebRoot>();
    GameObject& canvas = GameObject::CreateChild(root, "Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // Matches height alone, so the scale follows the screen's height and a wider screen gains room
    // at the sides.
    scaler.matchWidthOrHeight = 1.0f;
    return {&root, &canvas};
}

RectTransform& Area(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                    const Vector2& anchorMax) {
    GameObject& object = GameObject::CreateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    // Zero offsets make the rectangle fill its anchors exactly, so it resizes with its parent:
    // anchors 0.25 to 0.75 cover the middle half.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

RectTransform& Panel(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                     const Vector2& anchorMax, const engine::Color& color) {
    RectTransform& rect = Area(parent, name, anchorMin, anchorMax);
    rect.gameObject().AddComponent<engine::Image>().SetColor(color);
    return rect;
}

engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text,
                    const Vector2& anchorMin, const Vector2& anchorMax, int size,
                    engine::TextAnchor alignment) {
    auto& label =
        Area(parent, name, anchorMin, anchorMax).gameObject().AddComponent<engine::Text>();
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetColor(kTextColor);
    // Keeps the text from taking the clicks meant for the button plate beneath it.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

UIButton& Button(GameObject& parent, const std::string& name, const std::string& caption,
                 const Vector2& anchorMin, const Vector2& anchorMax, const engine::Color& color,
                 int fontSize) {
    RectTransform& rect = Area(parent, name, anchorMin, anchorMax);
    // The plate comes before the button because the button needs it as its target graphic.
    auto& plate = rect.gameObject().AddComponent<engine::Image>();
    plate.SetColor(color);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&plate);
    engine::Text& label =
        Label(rect.gameObject(), "Label", caption, {0.0f, 0.0f}, {1.0f, 1.0f}, fontSize);
    label.SetFontStyle(engine::FontStyle::Bold);
    return button;
}

engine::Text* CaptionOf(const GameObject& button) {
    // This name must match the one Button gives its caption. The result is null if there is no
    // such child or it has no Text, so callers must test it.
    const engine::Transform* label = button.transform().Find("Label");
    return label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace ScreenLayout
