/*
 * Keeps one marker image per non-virtual racer and slides it along the bar every frame. Start
 * measures the bar and adds markers for the entities already in the shared set; the added and
 * removed events, heard only while enabled, change _markers after that. Both ways in go through
 * AddMarker, which turns away an entity that already has a marker. Update then reads each racer's
 * race percentage and the focused entity to set position, colour and drawing order.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

// Coordinates run from the bar's centre, so the start lies at minus half the size. On a horizontal
// bar 200 wide with no offset, 25 % gives -100 + 0.25 * 200 = -50, and 150 % is clamped to 1 and
// gives 100. The cross axis takes the offset alone.
engine::Vector2 RaceProgressBar::MarkerPosition(float racePercentage, DirectionAxis axis,
                                                const engine::Vector2& size,
                                                const engine::Vector2& offset) {
    const float p = engine::Mathf::Clamp01(racePercentage / 100.0f);
    if (axis == DirectionAxis::Horizontal) {
        return {-size.x / 2.0f + p * size.x + offset.x, offset.y};
    }
    return {offset.x, -size.y / 2.0f + p * size.y + offset.y};
}

void RaceProgressBar::Start() {
    // Measured once; Update keeps using this size and does not read the bar again.
    if (const engine::RectTransform* strip = bar.get()) {
        _size = strip->rect().size();
    }
    const VOXACore* core = VOXACore::Instance();
    if (core != nullptr && core->GeneralSettings().entitySet) {
        // Entities that joined the set before this component was listening are picked up here, as
        // no event will announce them again.
        for (const engine::Ref<VOXAEntity>& each : core->GeneralSettings().entitySet->Items()) {
            if (VOXAEntity* entity = each.get()) {
                AddMarker(*entity);
            }
        }
    }
}

void RaceProgressBar::OnEnable() {
    VOXAEvents::OnEntityAdded.AddListener(*this, &RaceProgressBar::OnEntityAdded);
    VOXAEvents::OnEntityRemoved.AddListener(*this, &RaceProgressBar::OnEntityRemoved);
}

void RaceProgressBar::OnDisable() {
    VOXAEvents::OnEntityAdded.RemoveListener(*this, &RaceProgressBar::OnEntityAdded);
    VOXAEvents::OnEntityRemoved.RemoveListener(*this, &RaceProgressBar::OnEntityRemoved);
}

engine::Image* RaceProgressBar::MarkerOf(const VOXAEntity& entity) const {
    // Matching is by address, so an entry whose racer reference has become null can never match.
    for (const auto& [racer, image] : _markers) {
        if (racer.get() == &entity) {
            return image.get();
        }
    }
    return nullptr;
}

void RaceProgressBar::AddMarker(VOXAEntity& entity) {
    const engine::GameObject* made = marker.Get();
    engine::RectTransform* strip = bar.get();
    // The last test keeps one marker per entity when both the set and the added event deliver it.
    if (entity.IsVirtual() || made == nullptr || strip == nullptr || MarkerOf(entity) != nullptr) {
        return;
    }
    engine::InstantiateOptions options;
    options.parent = &strip->transform();
    options.worldPositionStays = false;
    engine::GameObject& copy = engine::Instantiate(*made, options);
    if (engine::Image* image = copy.GetComponent<engine::Image>()) {
        _markers.emplace_back(entity, *image);
    }
}

void RaceProgressBar::OnEntityRemoved(VOXAEntity& entity) {
    const auto found = std::find_if(_markers.begin(), _markers.end(), [&entity](const auto& each) {
        return each.first.get() == &entity;
    });
    if (found == _markers.end()) {
        return;
    }
    // The image may be gone or already waiting to be destroyed, so the destroy is requested only
    // for a live one; the entry is erased either way.
    if (engine::Image* image = found->second.get();
        image && !image->gameObject().IsDestroyPending()) {
        engine::Destroy(image->gameObject());
    }
    _markers.erase(found);
}

void RaceProgressBar::Update() {
    const VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
    for (const auto& [racer, imageRef] : _markers) {
        const VOXAEntity* entity = racer.get();
        engine::Image* image = imageRef.get();
        const Competitor* competitor = entity ? entity->Competitor() : nullptr;
        if (image == nullptr || competitor == nullptr) {
            continue;
        }
        // With nobody focused, the markers keep the colours and order they had.
        if (focused != nullptr) {
            const bool own = entity == focused;
            image->SetColor(own ? playerColor : opponentColor);
            // The last sibling is drawn on top. The index test (3 when the parent has 4 children)
            // avoids reordering the hierarchy on frames where the marker is already last.
            if (own && image->transform().GetSiblingIndex() !=
                           image->transform().parent()->childCount() - 1) {
                image->transform().SetAsLastSibling();
            }
        }
        const engine::Vector2 at =
            MarkerPosition(competitor->RacePercentage, axis, _size, markerOffset);
        image->rectTransform().SetAnchoredPosition3D({at.x, at.y, 0.0f});
    }
}

void RaceProgressBar::RemapReferences(const engine::ObjectRemap& remap) {
    bar = remap.Remap(bar);
    for (auto& [racer, image] : _markers) {
        racer = remap.Remap(racer);
        image = remap.Remap(image);
    }
}

}  // namespace VOXA
