#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapManager.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ComponentExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapBlipFollower.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

engine::GameObject& MakeBlipObject(const MinimapSettings& settings, engine::Transform& parent) {
    if (const engine::GameObject* prefab = settings.blipPrefab.Get()) {
        return engine::Instantiate(*prefab, &parent);
    }
    engine::GameObject& object = engine::GameObject::Create();
    object.transform().SetParent(&parent, false);
    return object;
}

}  // namespace

engine::GameObject* MinimapManager::CreateBlip(const std::string& blipName,
                                               engine::Transform& target) {
    const VOXACore* core = VOXACore::Instance();
    const MinimapSettings* settings =
        core ? core->GeneralSettings().minimapSettings.get() : nullptr;
    if (settings == nullptr) {
        return nullptr;
    }
    const MinimapBlip* look = settings->GetBlip(blipName);
    if (look == nullptr) {
        return nullptr;
    }

    engine::GameObject& blip = MakeBlipObject(*settings, transform());
    blip.SetName("Blip [" + look->name + "]");

    // A world-space canvas of its own, so the sort order decides which blip draws on top
    // wherever the blips sit in the hierarchy.
    engine::Canvas& canvas =
        Extensions::ComponentExtensions::GetOrAddComponent<engine::Canvas>(blip);
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(look->sortOrder);

    // A blip template may carry its picture on a child.
    engine::Image* image = blip.GetComponentInChildren<engine::Image>(true);
    if (image == nullptr) {
        image = &blip.AddComponent<engine::Image>();
    }
    image->SetSprite(look->sprite);
    image->SetColor(look->color);
    image->SetRaycastTarget(false);
    const auto size = static_cast<float>(look->scale);
    image->rectTransform().SetSizeDelta({size, size});

    // Layer 0 means the settings chose no minimap layer.
    if (const int layer = core->GeneralSettings().minimapLayerIndex.layerIndex; layer != 0) {
        blip.Walk(true, [layer](engine::GameObject& each) {
            each.SetLayer(layer);
            return true;
        });
    }

    MinimapBlipFollower& follower =
        Extensions::ComponentExtensions::GetOrAddComponent<MinimapBlipFollower>(blip);
    follower.target = engine::Ref<engine::Transform>(target);
    follower.Follow();
    return &blip;
}

}  // namespace VOXA
