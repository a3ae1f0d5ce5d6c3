#pragma once
// The race scene's recorders: the replay recorder and the ghost recorder, both components on the
// manager's own object, added on first use. Clear empties both before a scene change; the ghost
// recorder is also cleared (its ghost copy destroyed) when a race is torn down, so the next race
// records and makes its own ghost.
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class GhostRecorder;
class ReplayRecorder;

class RecorderManager : public Singleton<RecorderManager> {
public:
    ReplayRecorder& ReplayRecorder();
    GhostRecorder& GhostRecorder();

    void Clear();
    // The ghost recorder emptied, its lap forgotten and its copy destroyed.
    void ClearGhost();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRaceDeInitialized();

    engine::Ref<VOXA::ReplayRecorder> _replayRecorder;
    engine::Ref<VOXA::GhostRecorder> _ghostRecorder;
};

}  // namespace VOXA
