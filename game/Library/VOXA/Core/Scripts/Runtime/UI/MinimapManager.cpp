/*
 * Creates, tracks and removes the minimap's blips. The CreateBlip that takes a name looks up its
 * appearance and hands it to the other overload, which builds the object, styles it, sets its
 * layer and attaches a follower. _blips pairs targets with followers through Refs; BlipOf searches
 * it to refuse a second blip, and RemoveBlip clears an entry when an entity leaves or a caller
 * asks. Blips can also end themselves through the follower, so entries may go stale until the next
 * Prune.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ComponentExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapBlipFollower.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

// Copies the configured prefab, or makes a bare object when there is none; the bare one has no
// SpriteRenderer and so takes the canvas path in CreateBlip.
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
    engine::GameObject* made =
        CreateBlip(target, look->sprite, look->color, look->scale, look->sortOrder);
    // Null when the target already has a blip; the existing blip then keeps its name.
    if (made != nullptr) {
        made->SetName("Blip [" + look->name + "]");
    }
    return made;
}

engine::GameObject* MinimapManager::CreateBlip(engine::Transform& target, const std::string& sprite,
                                               const engine::Color& color, int scale,
                                               int sortOrder) {
    const VOXACore* core = VOXACore::Instance();
    const MinimapSettings* settings =
        core ? core->GeneralSettings().minimapSettings.get() : nullptr;
    // The settings come from core, so passing this check also means core is not null further down.
    if (settings == nullptr || BlipOf(target) != nullptr) {
        return nullptr;
    }

    engine::GameObject& blip = MakeBlipObject(*settings, transform());
    blip.SetName("Blip");

    // The template decides the kind of blip: with a SpriteRenderer, scale becomes the local scale;
    // otherwise an Image takes it as its size. A scale of 8 gives a local scale of 8 by 8, or an
    // image 8 by 8 canvas units large.
    if (engine::SpriteRenderer* renderer =
            blip.GetComponentInChildren<engine::SpriteRenderer>(true)) {
        // A drawn blip: a flat sprite the minimap camera sees (culled by layer like the road).
        renderer->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
        renderer->SetColor(color);
        const auto size = static_cast<float>(scale);
        renderer->transform().SetLocalScale({size, size, 0.0f});
        renderer->SetSortingOrder(sortOrder);
    } else {
        // A blip without a template picture: a world-space canvas of its own, so the sort
        // order decides which blip draws on top wherever the blips sit in the hierarchy.
        engine::Canvas& canvas =
            Extensions::ComponentExtensions::GetOrAddComponent<engine::Canvas>(blip);
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(sortOrder);

        // A blip template may carry its picture on a child.
        engine::Image* image = blip.GetComponentInChildren<engine::Image>(true);
        if (image == nullptr) {
            image = &blip.AddComponent<engine::Image>();
        }
        image->SetSprite(sprite);
        image->SetColor(color);
        // A blip is for display, so its picture must not catch pointer input.
        image->SetRaycastTarget(false);
        const auto size = static_cast<float>(scale);
        image->rectTransform().SetSizeDelta({size, size});
    }

    // Layer 0 means the settings chose no minimap layer.
    if (const int layer = core->GeneralSettings().minimapLayerIndex.layerIndex; layer != 0) {
        // The layer goes onto the whole hierarchy, since the picture may sit on a child.
        blip.Walk(true, [layer](engine::GameObject& each) {
            each.SetLayer(layer);
            return true;
        });
    }

    MinimapBlipFollower& follower =
        Extensions::ComponentExtensions::GetOrAddComponent<MinimapBlipFollower>(blip);
    // The target must be set before Follow, which destroys the blip when it has none. Calling
    // Follow here places the blip at once instead of at the next late update.
    follower.target = engine::Ref<engine::Transform>(target);
    follower.Follow();
    _blips.emplace_back(engine::Ref<engine::Transform>(target),
                        engine::Ref<MinimapBlipFollower>(follower));
    return &blip;
}

engine::GameObject* MinimapManager::BlipOf(const engine::Transform& target) const {
    for (const auto& [followed, blip] : _blips) {
        // A blip waiting to be destroyed counts as absent, so its target can be given a new one.
        if (followed.get() == &target && blip && !blip->gameObject().IsDestroyPending()) {
            return &blip->gameObject();
        }
    }
    return nullptr;
}

void MinimapManager::RemoveBlip(engine::Transform& target) {
    for (auto it = _blips.begin(); it != _blips.end(); ++it) {
        if (it->first.get() != &target) {
            continue;
        }
        if (MinimapBlipFollower* blip = it->second.get();
            blip && !blip->gameObject().IsDestroyPending()) {
            engine::Destroy(blip->gameObject());
        }
        // Erasing makes the iterator invalid, so the loop must end here.
        _blips.erase(it);
        break;
    }
    // Runs even when the target had no entry, which drops leftovers from blips that ended on their
    // own.
    Prune();
}

void MinimapManager::Prune() {
    std::erase_if(_blips, [](const auto& entry) { return !entry.first || !entry.second; });
}

void MinimapManager::OnEnable() {
    VOXAEvents::OnEntityRemoved.AddListener(*this, &MinimapManager::OnEntityRemoved);
}

void MinimapManager::OnDisable() {
    VOXAEvents::OnEntityRemoved.RemoveListener(*this, &MinimapManager::OnEntityRemoved);
}

void MinimapManager::OnEntityRemoved(VOXAEntity& entity) {
    // Entities without a blip come through here too; the search then finds nothing.
    RemoveBlip(entity.transform());
}

void MinimapManager::RemapReferences(const engine::ObjectRemap& remap) {
    Singleton<MinimapManager>::RemapReferences(remap);
    for (auto& [followed, blip] : _blips) {
        followed = remap.Remap(followed);
        blip = remap.Remap(blip);
    }
}

}  // namespace VOXA
