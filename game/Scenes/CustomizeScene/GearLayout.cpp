/*
 * Every visible piece is made by Box, which places an object by anchors alone; labels, buttons and
 * lists then add components to that box. Boxes ignore touches by default, and the builders that
 * need input turn it on for their own face. The results are references to live objects already
 * attached to their parent, so callers only adjust or wire them.
 */
#include "game/Scenes/CustomizeScene/GearLayout.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

namespace GearLayout {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

SceneRoot MakeSceneRoot(const std::string& sceneName) {
    GameObject& root = GameObject::Create(sceneName);
    root.AddComponent<ZebRoot>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.transform().SetParent(&root.transform(), false);
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    // By height, as the other menus: a wide phone gets more room at the sides.
    canvas.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
    // Both objects are returned because they serve different needs: controllers hang under the
    // root, visible parts under the canvas.
    return {&root, &canvas};
}

RectTransform& Box(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                   const Vector2& anchorMax, const engine::Color* color) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    // Zero offsets put the edges exactly on the anchors: in a parent 800 wide, anchors 0.25 to
    // 0.75 give 200 to 600.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    if (color != nullptr) {
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor(*color);
        // A plain picture must not catch touches, or it would block a button or list lying beneath
        // it.
        image.SetRaycastTarget(false);
    }
    return rect;
}

// Lets callers pass a temporary colour; the pointer is used only during the call.
RectTransform& Box(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                   const Vector2& anchorMax, const engine::Color& color) {
    return Box(parent, name, anchorMin, anchorMax, &color);
}

engine::Text& Label(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                    const Vector2& anchorMax, int fontSize, engine::TextAnchor alignment,
                    const std::string& text) {
    auto& label = Box(parent, name, anchorMin, anchorMax).gameObject().AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    // Text lets touches through, so a caption does not cover its button's face.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

UIButton& Button(GameObject& parent, const std::string& name, const std::string& caption,
                 const Vector2& anchorMin, const Vector2& anchorMax, const engine::Color& face) {
    RectTransform& rect = Box(parent, name, anchorMin, anchorMax, face);
    // The image is there because Box was given a colour; without one this pointer would be null.
    auto* image = rect.gameObject().GetComponent<engine::Image>();
    image->SetRaycastTarget(true);
    auto& button = rect.gameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(image);
    Label(rect.gameObject(), "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, 26,
          engine::TextAnchor::MiddleCenter, caption)
        .SetFontStyle(engine::FontStyle::Bold);
    return button;
}

engine::ScrollRect& HorizontalList(GameObject& parent, const std::string& name,
                                   const Vector2& anchorMin, const Vector2& anchorMax) {
    RectTransform& frame = Box(parent, name, anchorMin, anchorMax, kPanel);
    // The panel takes touches so that a drag begun in a gap between tiles still scrolls the list.
    frame.gameObject().GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto& scroll = frame.gameObject().AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    RectTransform& viewport = Box(frame.gameObject(), "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f});
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    // Both horizontal anchors are 0, so the width comes from the size fitter and not from the
    // viewport. With the pivot on the left edge the content grows to the right. Three tiles of 150
    // need 450, plus two gaps of 16 and 32 of padding: 514.
    RectTransform& content = Box(viewport.gameObject(), "Content", {0.0f, 0.0f}, {0.0f, 1.0f});
    content.SetPivot({0.0f, 0.5f});
    auto& row = content.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 16.0f;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    row.padding.left = 16;
    row.padding.right = 16;
    content.gameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    return scroll;
}

}  // namespace GearLayout
