/*
 * Checks a replay through one table of poses, keyed by recorded racer and indexed by frame. Trace
 * fills the table during recording; Verify then steps the engine itself and looks up each played
 * frame. Racers or frames absent from the table are skipped, not counted as mismatches.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/ReplayCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"

namespace VOXA {

engine::Json ReplayCheck::Result::ToJson() const {
    engine::Json json = engine::Json::object();
    json["frames"] = frames;
    json["racers"] = racers;
    json["compared"] = compared;
    json["mismatches"] = mismatches;
    return json;
}

void ReplayCheck::Trace(const ReplayRecorder& recorder) {
    if (!recorder.IsRecording()) {
        return;
    }
    for (const auto& recorded : recorder.RecordableObjects()) {
        const engine::GameObject* object = recorded->gameObject.get();
        const int count = recorded->FrameData().Count();
        if (object == nullptr || count == 0) {
            continue;
        }
        // The pose the next recorded frame (index count) will capture.
        std::vector<Pose>& poses = _traced[recorded.get()];
        // With 5 frames recorded the vector gets 6 entries and the pose lands at index 5. Another
        // call at the same count overwrites that pose, and a lower count drops the entries beyond
        // it.
        poses.resize(static_cast<std::size_t>(count) + 1);
        poses[static_cast<std::size_t>(count)] = {object->transform().position(),
                                                  object->transform().rotation()};
    }
}

ReplayCheck::Result ReplayCheck::Verify(ReplayRecorder& recorder, float frameSeconds) {
    Result result;
    const int total = recorder.GetTotalFrames();
    recorder.StartPlayback();
    // If playback does not start, the result stays all zeros, so zero mismatches means something
    // only beside a nonzero compared count.
    if (!recorder.IsPlayback()) {
        return result;
    }
    result.racers = static_cast<int>(recorder.RecordableObjects().size());
    engine::Engine& running = engine::Engine::Instance();
    for (int frame = 0; frame <= total; ++frame) {
        running.Step(frameSeconds);
        ++result.frames;
        // CurrentFrame is taken as already advanced by the step: at 6 with speed 1, frame 5 is
        // compared. Index 0 never holds a traced pose, hence the lower bound of 1 below.
        const int played = recorder.CurrentFrame - recorder.PlaybackSpeed;
        for (const auto& recorded : recorder.RecordableObjects()) {
            const engine::GameObject* object = recorded->gameObject.get();
            const auto traced = _traced.find(recorded.get());
            if (object == nullptr || traced == _traced.end() || played < 1 ||
                played >= static_cast<int>(traced->second.size())) {
                continue;
            }
            const Pose& ridden = traced->second[static_cast<std::size_t>(played)];
            ++result.compared;
            if (object->transform().position() != ridden.position ||
                object->transform().rotation() != ridden.rotation) {
                ++result.mismatches;
            }
        }
    }
    recorder.StopPlayback();
    return result;
}

}  // namespace VOXA
