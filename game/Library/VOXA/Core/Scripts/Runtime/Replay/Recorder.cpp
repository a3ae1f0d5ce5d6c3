/*
 * Runs the shared record and playback cycle on the physics step. While recording, a step adds one
 * frame per object until the time limit from the settings is passed; while playing, it hands over
 * to the derived class's Playback. The length of a recording is judged by the first object in the
 * list alone. Pause, slow motion, fast forward and rewind all go through the virtual
 * SetPlaybackSpeed, so a derived class can react to them in one place.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/Recorder.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RecorderSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {

void Recorder::FixedUpdate() {
    if (_record) {
        Record();
    }
    if (_playback) {
        Playback();
    }
}

void Recorder::Record() {
    const RecorderSettings* settings = Settings();
    // Tested before a frame is added: with a step of 0.25 s and a limit of 1 s, a total of 4 gives
    // 1.0 and still records, a total of 5 gives 1.25 and stops, leaving six frames. A limit of 0
    // or less means no limit.
    if (settings != nullptr && settings->recordingTimeLimit > 0.0f &&
        engine::Time::fixedDeltaTime() * static_cast<float>(GetTotalFrames()) >
            settings->recordingTimeLimit) {
        Logger::Log(*this, "Reached the recording time limit!");
        StopRecording();
        return;
    }
    for (const auto& recorded : recordableObjects) {
        recorded->CreateFrame();
    }
}

const RecorderSettings* Recorder::Settings() const {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().recorderSettings.get() : nullptr;
}

float Recorder::GetTotalTime() const {
    return static_cast<float>(GetTotalFrames()) * engine::Time::fixedDeltaTime();
}

float Recorder::GetCurrentTime() const {
    return static_cast<float>(CurrentFrame) * engine::Time::fixedDeltaTime();
}

RecordableObject& Recorder::AddRecordableObject(engine::GameObject& object) {
    if (RecordableObject* existing = Find(object)) {
        return *existing;
    }
    auto recorded = std::make_unique<RecordableObject>(object);
    recorded->AllocateFrames(kReservedMinutes, kGrowthMinutes);
    recordableObjects.push_back(std::move(recorded));
    // The record sits behind its own pointer, so this reference survives growth of the list, until
    // the object is removed.
    return *recordableObjects.back();
}

RecordableObject* Recorder::Find(const engine::GameObject& object) const {
    for (const auto& recorded : recordableObjects) {
        if (recorded->gameObject.get() == &object) {
            return recorded.get();
        }
    }
    return nullptr;
}

void Recorder::RemoveRecordableObject(const engine::GameObject& object) {
    const auto found = std::find_if(
        recordableObjects.begin(), recordableObjects.end(),
        [&](const std::unique_ptr<RecordableObject>& r) { return r->gameObject.get() == &object; });
    if (found != recordableObjects.end()) {
        recordableObjects.erase(found);
    }
}

void Recorder::RemoveRecordableObjects() {
    // Stops first, while the objects are still listed, because a derived StopPlayback may have to
    // restore them.
    DeleteRecordedData();
    recordableObjects.clear();
}

void Recorder::DeleteRecordedData() {
    StopRecording();
    StopPlayback();
    for (const auto& recorded : recordableObjects) {
        recorded->DeleteFrameData();
    }
}

int Recorder::GetTotalFrames() const {
    return recordableObjects.empty() ? 0 : GetTotalFrames(*recordableObjects.front());
}

int Recorder::GetTotalFrames(const RecordableObject& object) {
    // 11 frames give 10, the last index; both 0 and 1 frame give 0, which PlayFrame treats as
    // nothing to play.
    return std::max(0, object.FrameData().Count() - 1);
}

void Recorder::PlayFrame(int frame) {
    const int total = GetTotalFrames();
    if (frame < 0 || frame > total || total == 0) {
        return;
    }
    CurrentFrame = frame;
    for (const auto& recorded : recordableObjects) {
        recorded->PlayFrame(frame);
    }
}

void Recorder::GoToLastFrame() {
    PlayFrame(GetTotalFrames());
}

void Recorder::StartRecording() {
    _record = true;
}

void Recorder::StopRecording() {
    _record = false;
}

void Recorder::StartPlayback() {
    if (_playback) {
        return;
    }
    StopRecording();
    IsSlowMotion = false;
    PlaybackSpeed = 1;
    _playback = true;
    CurrentFrame = 0;
}

void Recorder::StopPlayback() {
    _playback = false;
}

void Recorder::RestartPlayback() {
    if (!_playback) {
        return;
    }
    CurrentFrame = 0;
    IsSlowMotion = false;
    SetPlaybackSpeed(1);
}

void Recorder::SetPlaybackSpeed(int speed) {
    if (!_playback) {
        return;
    }
    if (speed != 1 && IsSlowMotion) {
        // The flag goes down before the nested call, so an override sees normal speed and can
        // reset the clock; the nested speed of 1 cannot enter this branch again.
        IsSlowMotion = false;
        SetPlaybackSpeed(1);
    }
    PlaybackSpeed = speed;
}

void Recorder::TogglePlayAndPause() {
    // Resuming goes to normal speed; an earlier fast forward or rewind speed is not remembered.
    SetPlaybackSpeed(IsPaused() ? 1 : 0);
}

void Recorder::ActivateSlowMotionPlayback(bool on) {
    IsSlowMotion = on;
    SetPlaybackSpeed(1);
}

void Recorder::ToggleSlowMotion() {
    ActivateSlowMotionPlayback(!IsSlowMotion);
}

void Recorder::FrameByFramePlayback() {
    if (!_playback) {
        return;
    }
    if (!IsPaused()) {
        SetPlaybackSpeed(0);
    }
    Playback();
    // Added here because at speed 0 a playback that advances by PlaybackSpeed stays on its frame.
    CurrentFrame += 1;
}

int Recorder::MaxPlaybackSpeed() const {
    const RecorderSettings* settings = Settings();
    return settings ? settings->maxPlaybackSpeed : kDefaultMaxPlaybackSpeed;
}

void Recorder::FastForward() {
    if (IsSlowMotion) {
        IsSlowMotion = false;
        SetPlaybackSpeed(1);
        return;
    }
    // From 2 the speed goes to 3, from -3 straight to 1, and at the maximum it stays. The inner
    // max keeps the clamp's bounds in order when the setting is below 1.
    SetPlaybackSpeed(std::clamp(PlaybackSpeed + 1, 1, std::max(1, MaxPlaybackSpeed())));
}

void Recorder::Rewind() {
    const int max = std::max(1, MaxPlaybackSpeed());
    // A pause or a forward speed goes straight to -1; further calls go on to -2, -3 and so on down
    // to -max.
    SetPlaybackSpeed(std::clamp(PlaybackSpeed - 1, -max, -1));
}

}  // namespace VOXA
