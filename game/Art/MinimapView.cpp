#include "game/Art/MinimapView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/Art/HudParts.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapManager.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"

namespace game::MinimapView {
namespace {

using engine::GameObject;

constexpr int kBlipPixels = 32;
// A blip picture is two map units across: the settings' scale 15 makes it 30 m, a dozen pixels
// of a 500 m wide view.
constexpr float kBlipPixelsPerUnit = kBlipPixels / 2.0f;

// White blip pictures (the settings tint them), antialiased over a pixel: an arrow pointing up
// the picture (the racer's heading) or a round dot.
std::shared_ptr<engine::Sprite> BlipSprite(bool arrow) {
    auto texture = std::make_shared<engine::Texture2D>(kBlipPixels, kBlipPixels, false);
    texture->SetName(arrow ? "Minimap Player Blip" : "Minimap Opponent Blip");
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    const float half = kBlipPixels / 2.0f;
    for (int y = 0; y < kBlipPixels; ++y) {
        for (int x = 0; x < kBlipPixels; ++x) {
            const float px = static_cast<float>(x) + 0.5f - half;
            const float py = static_cast<float>(y) + 0.5f - half;
            float inside = 0.0f;
            if (arrow) {
                // A wedge from the top centre to the bottom corners, its base notched.
                const float edge = std::abs(px) * 2.0f - (half - py);
                const float notch = py + half * 0.55f - std::abs(px) * 0.6f;
                inside = std::min(-edge * 0.5f, notch) + 0.5f;
            } else {
                inside = half * 0.7f - std::hypot(px, py) + 0.5f;
            }
            const auto alpha = static_cast<std::uint8_t>(std::clamp(inside, 0.0f, 1.0f) * 255.0f);
            texture->SetPixel(x, y, engine::Color32{255, 255, 255, alpha});
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, kBlipPixels, kBlipPixels}, {0.5f, 0.5f},
                                  kBlipPixelsPerUnit);
}

void Blip(GameObject& root) {
    GameObject& picture = GameObject::Create("Sprite");
    picture.transform().SetParent(&root.transform(), false);
    picture.AddComponent<engine::SpriteRenderer>();
}

std::shared_ptr<engine::RenderTexture> ViewTexture() {
    const std::shared_ptr<engine::Sprite> view =
        engine::Resources::Load<engine::Sprite>(kViewSprite);
    return view ? std::dynamic_pointer_cast<engine::RenderTexture>(view->texture()) : nullptr;
}

}  // namespace

void RegisterTemplates() {
    if (engine::Resources::Has(kBlipTemplate)) {
        return;
    }
    engine::Resources::Register<engine::Sprite>("UI/Minimap/BlipPlayer",
                                                [] { return BlipSprite(true); });
    engine::Resources::Register<engine::Sprite>("UI/Minimap/BlipOpponent",
                                                [] { return BlipSprite(false); });
    // One texture for the run, kept with the cached resources: the camera draws into it and
    // the HUD's frame shows it by name.
    engine::Resources::Register<engine::Sprite>(kViewSprite, [] {
        auto texture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize, 16);
        texture->SetName("Minimap");
        return engine::Sprite::Create(texture);
    });
    engine::Resources::RegisterTemplate(kBlipTemplate, Blip);
}

GameObject& Build(GameObject& root) {
    RegisterTemplates();
    GameObject& minimap = GameObject::Create("Minimap");
    minimap.transform().SetParent(&root.transform(), false);
    minimap.AddComponent<VOXA::MinimapManager>();

    GameObject& cameraObject = GameObject::Create("Minimap Camera");
    cameraObject.transform().SetParent(&minimap.transform(), false);
    // Straight down; the camera keeps this pitch and takes the racer's heading.
    cameraObject.transform().SetRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(250.0f);
    camera.SetNearClipPlane(1.0f);
    camera.SetFarClipPlane(VOXA::MinimapCamera::kHeight + 200.0f);
    camera.SetCullingMask(1 << LevelLayers::kMiniMap);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::Color{0.08f, 0.12f, 0.1f, 1.0f});
    // Before the main camera, so the HUD shows this frame's map.
    camera.SetDepth(-10.0f);
    camera.SetTargetTexture(ViewTexture());
    cameraObject.AddComponent<VOXA::MinimapCamera>();
    return minimap;
}

void BuildFrame(GameObject& hud) {
    RegisterTemplates();
    GameObject& frame = HudParts::Panel(hud, "Minimap", {0, 1}, {0, 1}, {18, -116}, {180, 180});
    engine::RectTransform& view =
        HudParts::Rect(frame, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {168, 168});
    auto& image = view.gameObject().AddComponent<engine::RawImage>();
    image.SetTexture(kViewSprite);
    image.SetRaycastTarget(false);
}

}  // namespace game::MinimapView
