/*
 * Wraps one render texture in a lazily registered sprite, so the camera that draws the picture and
 * the HUD that shows it share one image.
 */
#include "game/Art/RearView.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace game::RearView {

std::shared_ptr<engine::RenderTexture> Texture() {
    if (!engine::Resources::Has(kSprite)) {
        engine::Resources::Register<engine::Sprite>(kSprite, [] {
            auto texture = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
            texture->SetName("Rear View");
            return engine::Sprite::Create(texture);
        });
    }
    const std::shared_ptr<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(kSprite);
    // Null when the sprite does not load or holds another kind of texture.
    return sprite ? std::dynamic_pointer_cast<engine::RenderTexture>(sprite->texture()) : nullptr;
}

}  // namespace game::RearView
