/*
 * Makes the basic pieces of the race and kit screens. Rect creates an object under a parent and
 * places it at a single anchor point; Label and Panel build on it by adding text or a sliced
 * image, while Fill stretches with its parent. Panels name their sprite by resource path, so
 * RegisterSprites has to supply it.
 */
#include "game/Art/HudParts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace game::HudParts {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

void RegisterSprites() {
    engine::Resources::Register<engine::Sprite>(kPanelSprite, [] {
        constexpr int kSize = 32;
        constexpr float kRadius = 10.0f;
        auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, false);
        texture->SetName("Showcase Panel");
        texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Distance outside the rounded rectangle, antialiased over a pixel.
                const float cx = std::clamp(static_cast<float>(x) + 0.5f, kRadius, kSize - kRadius);
                const float cy = std::clamp(static_cast<float>(y) + 0.5f, kRadius, kSize - kRadius);
                const float d = std::hypot(static_cast<float>(x) + 0.5f - cx,
                                           static_cast<float>(y) + 0.5f - cy);
                // Turns the distance from the corner's centre into coverage. Pixel (1, 4) has its
                // centre 8.5 and 5.5 away from (10, 10), so d is about 10.12 and alpha 0.38; along
                // the straight edges d is at most 9.5, which gives full alpha.
                const float alpha = std::clamp(kRadius - d + 0.5f, 0.0f, 1.0f);
                texture->SetPixel(
                    x, y,
                    engine::Color32{255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)});
            }
        }
        texture->Apply();
        // The border is the radius plus one, 11 pixels, so that the curve and its soft edge stay
        // out of the stretched middle.
        return engine::Sprite::Create(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f}, 100.0f,
                                      engine::Vector4{kRadius + 1.0f});
    });
}

RectTransform& Rect(GameObject& parent, const std::string& name, const Vector2& anchor,
                    const Vector2& pivot, const Vector2& position, const Vector2& size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors are the same point, so the size delta below is the rectangle's real size and
    // does not change with the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Fill(GameObject& parent, const std::string& name) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    // Anchors on opposite corners with zero offsets make the rectangle follow the parent through
    // later resizes.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

engine::Text& Label(GameObject& parent, const std::string& name, const Vector2& anchor,
                    const Vector2& pivot, const Vector2& position, const Vector2& size,
                    int fontSize, engine::TextAnchor alignment, bool bold) {
    RectTransform& rect = Rect(parent, name, anchor, pivot, position, size);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    // A label often lies over a button's image; as a raycast target it would catch the pointer in
    // the button's place.
    text.SetRaycastTarget(false);
    return text;
}

GameObject& Panel(GameObject& parent, const std::string& name, const Vector2& anchor,
                  const Vector2& pivot, const Vector2& position, const Vector2& size,
                  const engine::Color& colour) {
    RectTransform& rect = Rect(parent, name, anchor, pivot, position, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetSprite(kPanelSprite, {32.0f, 32.0f});
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(colour);
    // Panels let the pointer through by default. A caller that makes one clickable has to turn
    // this on again, as MakeButton in KitScreens does.
    image.SetRaycastTarget(false);
    return rect.gameObject();
}

}  // namespace game::HudParts
