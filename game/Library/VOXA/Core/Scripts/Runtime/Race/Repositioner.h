#pragma once
// A racer's respawner: puts a stuck, upside-down or crashed racer back on the track, at its last
// checkpoint facing the next, at rest, and lets it ride ghosted (off the vehicle layer) for the
// settings' ghosted time, during which a second request is ignored. It also respawns a racer that
// has lain upside down and slow for the settings' wait. Asked for by the AI's recovery.
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace VOXA {

class Repositioner : public VOXAEntityComponent {
public:
    // The clearance box without a bounding box.
    static constexpr engine::Vector3 kDefaultSize{2.0f, 1.0f, 4.0f};

    void Initialize(VOXAEntity& entity) override;
    // Ignored without reposition settings or while ghosted. Also the player's respawn request
    // (a held reposition input).
    virtual void Reposition();
    void Update() override;

    bool CanReposition() const { return _canReposition; }
    int Respawns() const { return _respawns; }
    engine::Vector3 Size() const { return _size; }

private:
    engine::Routine Ghosted();

    engine::Vector3 _size = kDefaultSize;
    float _upsideDownTimer = 0.0f;
    bool _canReposition = false;
    int _respawns = 0;
};

}  // namespace VOXA
