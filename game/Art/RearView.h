#pragma once
// The rear-view mirror's picture: the race's reverse camera draws into this texture, and the
// HUD's look-back indicator shows it by the sprite name kSprite. One texture for the run, kept
// with the cached resources.
#include <memory>

#include "engine/render/Texture.h"

namespace game::RearView {

inline constexpr const char* kSprite = "UI/RearView";
inline constexpr int kWidth = 256;
inline constexpr int kHeight = 128;

// Registers the sprite on first use.
std::shared_ptr<engine::RenderTexture> Texture();

}  // namespace game::RearView
