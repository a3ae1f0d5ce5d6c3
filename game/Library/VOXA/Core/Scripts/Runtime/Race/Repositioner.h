#pragma once
// A racer's respawner: puts a stuck, upside-down or crashed racer back on the track, at its last
// checkpoint facing the next, at rest, and lets it ride ghosted: its colliders on the ghost layer
// (it passes through other vehicles) and its meshes blinking, until it has spent the settings'
// ghosted time clear of other bodies. A second request while ghosted is ignored. It also
// respawns a racer that has lain upside down and slow for the settings' wait. Asked for by the
// player's crash, the AI's recovery and the respawn triggers under the tracks.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace engine {
class Renderer;
}

namespace VOXA {

struct RepositionSettings;

class Repositioner : public VOXAEntityComponent {
public:
    // The clearance box without a bounding box.
    static constexpr engine::Vector3 kDefaultSize{2.0f, 1.0f, 4.0f};

    void Initialize(VOXAEntity& entity) override;
    // Ignored without reposition settings or while ghosted. Also the player's respawn request
    // (a held reposition input).
    virtual void Reposition();
    void Update() override;
    // A racer parked or switched off mid-phase ends it at once, so it comes back solid, shown
    // and ready to respawn.
    void OnDisable() override;

    bool CanReposition() const { return _canReposition; }
    bool IsGhosted() const { return _ghosted; }
    int Respawns() const { return _respawns; }
    engine::Vector3 Size() const { return _size; }
    // Seconds the current ghosted phase has been clear of other bodies.
    float ClearTime() const { return _clearTime; }

    // Nothing but other bodies in the racer's box: the racer's own colliders and everything
    // without a rigid body (the ground, the road, barriers) are left out, or the phase would
    // never end.
    bool IsClear(const RepositionSettings& settings) const;

private:
    // True while the race's replay plays: no respawn then.
    static bool ReplayPlaying();
    engine::Routine Ghosted();
    void CollectRenderers();
    void EndGhosted();

    engine::Vector3 _size = kDefaultSize;
    engine::Vector3 _center{};
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::map<const engine::Renderer*, bool> _rendererActiveStates;
    bool _renderersCollected = false;
    float _upsideDownTimer = 0.0f;
    float _flickerRate = 0.0f;
    float _clearTime = 0.0f;
    bool _canReposition = false;
    bool _ghosted = false;
    int _respawns = 0;
};

}  // namespace VOXA
