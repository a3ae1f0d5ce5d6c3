#pragma once
// The base of the kit's in-memory recorders: a list of recorded objects, each appending one frame
// per physics step while recording, and a playback cursor moved by the playback speed (frames
// per step; 0 pauses, negative rewinds) with slow motion and frame stepping. The replay and the
// ghost recorders derive from it and say how a playback step goes. Nothing is written to disk.
// Recording and playback run in the physics step; a recorder that starts playing stops
// recording.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableObject.h"

namespace VOXA {

struct RecorderSettings;

class Recorder : public engine::Behaviour {
public:
    // Storage reserved for each recorded object when it is added, and the block it grows by:
    // one minute of steps each, so a race holds memory for what it rode (rounded up to the
    // minute) rather than for an hour per racer.
    static constexpr int kReservedMinutes = 1;
    static constexpr int kGrowthMinutes = 1;
    // Without settings.
    static constexpr int kDefaultMaxPlaybackSpeed = 5;

    bool IsSlowMotion = false;
    int PlaybackSpeed = 1;
    int CurrentFrame = 0;

    bool IsRecording() const { return _record; }
    bool IsPlayback() const { return _playback; }
    bool IsPaused() const { return PlaybackSpeed == 0; }

    // The physics step: record when recording, then play when playing back.
    void FixedUpdate() override;
    virtual void Playback() = 0;
    virtual void SetPlaybackSpeed(int speed);
    virtual void StartRecording();
    virtual void StopRecording();
    virtual void StartPlayback();
    virtual void StopPlayback();
    virtual void RestartPlayback();
    virtual void TogglePlayAndPause();

    // The general settings' recorder settings; none without them.
    const RecorderSettings* Settings() const;
    // Seconds: total frames, and the current frame, times the physics step.
    float GetTotalTime() const;
    float GetCurrentTime() const;

    // A new recorded object for `object`. An object already recorded is not added again (its
    // record is returned), so a racer disabled and enabled again is recorded once.
    RecordableObject& AddRecordableObject(engine::GameObject& object);
    // The first recorded object of `object`, when there is one.
    void RemoveRecordableObject(const engine::GameObject& object);
    void RemoveRecordableObjects();
    // Stops recording and playback and empties every object's frames.
    void DeleteRecordedData();
    // The recorded object of `object`, or none.
    RecordableObject* Find(const engine::GameObject& object) const;
    const std::vector<std::unique_ptr<RecordableObject>>& RecordableObjects() const {
        return recordableObjects;
    }

    // The last frame index of the first recorded object; 0 without objects or frames.
    int GetTotalFrames() const;
    static int GetTotalFrames(const RecordableObject& object);

    // Ignored below 0, beyond the total frames or with no total frames.
    void PlayFrame(int frame);
    void GoToLastFrame();

    void ActivateSlowMotionPlayback(bool on);
    void ToggleSlowMotion();
    void FrameByFramePlayback();
    void FastForward();
    void Rewind();

    // Recorders are made on the manager's object, never copied from a template.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

protected:
    Recorder() = default;
    void Record();
    int MaxPlaybackSpeed() const;

    std::vector<std::unique_ptr<RecordableObject>> recordableObjects;
    bool _record = false;
    bool _playback = false;
};

}  // namespace VOXA
