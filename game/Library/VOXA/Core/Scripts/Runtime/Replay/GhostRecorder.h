#pragma once
// The best-lap ghost: records the player's racer through each lap and, when a lap ends as the
// best so far, makes its frames the ghost's; the ghost, a see-through, silent, dark and
// kinematic copy of the player's vehicle template on the ghost layer, replays them from the
// start of every new lap and waits hidden far below the track in between. Lives on the recorder
// manager; the race's ghost manager drives it from race events.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/Recorder.h"

namespace VOXA {

class GhostRecorder : public Recorder {
public:
    static constexpr const char* kGhostPrefix = "[Ghost] ";

    engine::Vector3 hidePosition{0.0f, -10000.0f, 0.0f};

    // Makes the ghost of `reference` from `ghostTemplate`; only while nothing is recorded yet.
    void CreateGhost(engine::GameObject& reference, const engine::GameObject& ghostTemplate);
    // The recorded lap becomes the ghost's lap (its frames are copied over the ghost's).
    void CacheReplayData();

    void Playback() override;
    void StartPlayback() override;
    void StopPlayback() override;

    void HideGhost();
    // Forgets the ghost and its lap.
    void DeleteGhostData();

    engine::GameObject* Ghost() const { return _ghost.get(); }
    // The ghost's record; none before the ghost exists.
    RecordableObject* GhostRecord() const { return _recordableObject.get(); }

    void OnDestroy() override;

private:
    // The template is read before the routine first waits, and not after.
    engine::Routine CreateGhostRoutine(engine::Ref<engine::GameObject> reference,
                                       const engine::GameObject* ghostTemplate);
    // Switches the copy's physics, sound, lights, effects and race parts off.
    static void MakeInert(engine::GameObject& ghost);

    engine::Ref<engine::GameObject> _ghost;
    std::unique_ptr<RecordableObject> _recordableObject;
};

}  // namespace VOXA
