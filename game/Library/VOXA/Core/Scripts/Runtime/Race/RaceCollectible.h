#pragma once
// A pick-up placed on a track (needs a trigger collider on its object): each racing competitor
// that touches it collects it once, which plays its sound and applies the kind's effect
// (Collect); once the player has it, its visual is hidden. A race restart makes it available to
// everyone again. Racers in the pre-race, countdown or post-race states collect nothing.
#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace VOXA {

class VOXAEntity;

class RaceCollectible : public engine::Behaviour {
public:
    // Shown while the pick-up can be collected; none is fine.
    engine::Ref<engine::GameObject> visual;
    // A sound of the audio settings' sound list, played in the SFX group.
    std::string collectSound;

    // Collected by anyone since the last restart, or by this racer.
    bool IsCollected() const { return !_collectedBy.empty(); }
    bool IsCollectedBy(const VOXAEntity& entity) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // What the pick-up gives the entity (its competitor is racing).
    virtual void Collect(VOXAEntity& entity) = 0;

protected:
    RaceCollectible() = default;
    RaceCollectible(const RaceCollectible& other);

private:
    void OnRaceRestart();
    void MakeAvailable();

    // Instance ids of the racers that have collected it.
    std::set<int> _collectedBy;
};

}  // namespace VOXA
