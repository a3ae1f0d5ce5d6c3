#pragma once
// The race replay: every racer recorded from the start of racing to the player's finish, played
// back in a loop behind the replay screen with fast forward, rewind, pause, slow motion and frame
// stepping. While it plays, the player's and the AI riders' inputs are off, the vehicles take no
// damage and count no distance; pausing stops the clock and the sound, slow motion slows the
// clock, and the race camera follows the playback's steps; stopping it, however it is stopped,
// gives the clock and the sound back at normal speed. Lives on the recorder manager.
#include <memory>

#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/Recorder.h"

namespace VOXA {

struct UIScreenID;

class ReplayRecorder : public Recorder {
public:
    // Without settings.
    static constexpr float kDefaultSlowMotionTimeScale = 0.5f;

    void Playback() override;
    void SetPlaybackSpeed(int speed) override;
    void StartPlayback() override;
    void StopPlayback() override;

    // The UI settings' replay screen; none without one.
    std::shared_ptr<UIScreenID> replayScreeen() const;

private:
    void ToggleInput();
    void OpenReplayScreen();

    bool _damageEnabled = false;
};

}  // namespace VOXA
