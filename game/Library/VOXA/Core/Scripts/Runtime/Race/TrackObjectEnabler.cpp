/*
 * Each race initialisation compares the manager's track with this one and switches the listed
 * objects to match. Only an enabled component listens, so its objects keep their state while it is
 * disabled.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/TrackObjectEnabler.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"

namespace VOXA {

void TrackObjectEnabler::UpdateTrack(VOXA::Track* newTrack, engine::GameObject* startGrid) {
    track = newTrack;
    // Replaces the whole list, so objects from an earlier call are no longer switched.
    objects = {engine::Ref<engine::GameObject>(startGrid)};
}

void TrackObjectEnabler::OnEnable() {
    VOXAEvents::OnRaceInitialized.AddListener(*this, &TrackObjectEnabler::OnRaceInitialized);
}

void TrackObjectEnabler::OnDisable() {
    VOXAEvents::OnRaceInitialized.RemoveListener(*this, &TrackObjectEnabler::OnRaceInitialized);
}

void TrackObjectEnabler::OnRaceInitialized() {
    const VOXA::Track* own = track.get();
    // Without this check, an unset track would equal a manager's missing track and count as raced.
    if (own == nullptr) {
        return;
    }
    const RaceManager* manager = RaceManager::Instance();
    // With no race manager the objects are hidden.
    const bool raced = manager != nullptr && manager->Track() == own;
    for (const engine::Ref<engine::GameObject>& entry : objects) {
        if (engine::GameObject* object = entry.get()) {
            object->SetActive(raced);
        }
    }
}

void TrackObjectEnabler::RemapReferences(const engine::ObjectRemap& remap) {
    track = remap.Remap(track);
    for (auto& entry : objects) {
        entry = remap.Remap(entry);
    }
}

}  // namespace VOXA
