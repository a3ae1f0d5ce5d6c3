/*
 * Helpers that build menu UI in code, each creating a named child under the given parent and
 * returning the component the caller will want to adjust. MakeRect does the placing for panels,
 * labels and buttons, which add their own component to its object; MakeCanvas sets up a separate
 * drawing layer.
 */
#include "game/Scenes/TopScene/MenuLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Common/UIButton.h"

namespace MenuLayout {

engine::Canvas& MakeCanvas(engine::GameObject& parent, const std::string& name, int sortingOrder) {
    engine::GameObject& object = engine::GameObject::Create(name);
    // False keeps the local values instead of preserving the world position, so the new object
    // follows its parent's space.
    object.transform().SetParent(&parent.transform(), false);
    object.AddComponent<engine::RectTransform>();
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    // Phones differ in width: the layout keeps its height.
    object.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
    return canvas;
}

engine::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name,
                                const Anchors& anchors) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchors.min, anchors.max);
    // With both offsets at zero the rectangle fills its anchors exactly and resizes with the
    // parent.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

engine::Image& MakePanel(engine::GameObject& parent, const std::string& name,
                         const Anchors& anchors, const engine::Color& color) {
    auto& image = MakeRect(parent, name, anchors).gameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const Anchors& anchors,
                        const std::string& text, int size) {
    auto& label = MakeRect(parent, name, anchors).gameObject().AddComponent<engine::Text>();
    label.SetFontSize(size);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text must not catch presses, or a caption would cover the button beneath it.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

UIButton& MakeButton(engine::GameObject& parent, const std::string& name, const Anchors& anchors,
                     const std::string& caption, std::function<void()> onClick) {
    engine::RectTransform& rect = MakeRect(parent, name, anchors);
    auto& background = rect.gameObject().AddComponent<engine::Image>();
    background.SetColor(engine::Color{0.16f, 0.45f, 0.85f, 0.95f});
    auto& button = rect.gameObject().AddComponent<UIButton>();
    // The button tints this image to show its state, so the image has to exist first.
    button.SetTargetGraphic(&background);
    // An empty function is not registered, since calling it on a press would throw.
    if (onClick) {
        button.onClick.AddListener(std::move(onClick));
    }
    // An empty caption creates no "Text" child at all, so code looking for one must expect null.
    if (!caption.empty()) {
        MakeLabel(rect.gameObject(), "Text", {}, caption, 24).SetFontStyle(engine::FontStyle::Bold);
    }
    return button;
}

}  // namespace MenuLayout
