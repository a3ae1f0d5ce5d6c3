/*
 * Turns trigger contacts into one collection per racer, remembered by instance id. A contact
 * counts only if it belongs to a racing competitor not yet remembered; recording, effect, hiding
 * and sound then follow in that order. Enabling the component and restarting the race both forget
 * the collectors and show the visual again.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCollectible.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Collider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"

namespace VOXA {

// The collectors are left out, so a copy starts uncollected even when its source has been taken.
RaceCollectible::RaceCollectible(const RaceCollectible& other)
    : engine::Behaviour(other), visual(other.visual), collectSound(other.collectSound) {}

void RaceCollectible::RemapReferences(const engine::ObjectRemap& remap) {
    // The copy constructor takes over the source's visual, so a clone needs this to refer to its
    // own.
    visual = remap.Remap(visual);
}

void RaceCollectible::OnEnable() {
    VOXAEvents::OnRaceRestart.AddListener(*this, &RaceCollectible::OnRaceRestart);
    MakeAvailable();
}

void RaceCollectible::OnDisable() {
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &RaceCollectible::OnRaceRestart);
}

bool RaceCollectible::IsCollectedBy(const VOXAEntity& entity) const {
    return _collectedBy.contains(entity.gameObject().GetInstanceID());
}

void RaceCollectible::OnTriggerEnter(engine::Collider& other) {
    VOXAEntity* entity = other.gameObject().GetComponentInParent<VOXAEntity>();
    const Competitor* competitor = entity ? entity->Competitor() : nullptr;
    // A bike enters with several colliders (body, wheels): only the first contact counts.
    if (competitor == nullptr || !competitor->IsRacing() || IsCollectedBy(*entity)) {
        return;
    }
    // Recorded before Collect runs, so a contact raised during the effect cannot collect twice.
    _collectedBy.insert(entity->gameObject().GetInstanceID());
    Collect(*entity);
    // An opponent's collection leaves the visual up, as the player may still take the pick-up.
    if (entity->IsPlayer()) {
        if (engine::GameObject* shown = visual.get()) {
            shown->SetActive(false);
        }
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->Play(collectSound, AudioGroup::SFX);
    }
}

void RaceCollectible::OnRaceRestart() {
    MakeAvailable();
}

void RaceCollectible::MakeAvailable() {
    _collectedBy.clear();
    if (engine::GameObject* shown = visual.get()) {
        shown->SetActive(true);
    }
}

}  // namespace VOXA
