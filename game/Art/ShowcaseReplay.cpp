#include "game/Art/ShowcaseReplay.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"

namespace game {

ShowcaseReplay& ShowcaseReplay::Attach(ShowcaseRace& race) {
    ShowcaseReplay& replay = race.gameObject().AddComponent<ShowcaseReplay>();
    replay.race_ = race;
    return replay;
}

VOXA::ReplayRecorder* ShowcaseReplay::Recorder() const {
    VOXA::RecorderManager* manager = VOXA::RecorderManager::Instance();
    return manager ? &manager->ReplayRecorder() : nullptr;
}

bool ShowcaseReplay::Available() const {
    const ShowcaseRace* race = race_.get();
    const VOXA::Competitor* player = race ? race->race().Player() : nullptr;
    const VOXA::ReplayRecorder* recorder = Recorder();
    return player != nullptr && player->IsFinished() && recorder != nullptr &&
           recorder->GetTotalFrames() > 0;
}

bool ShowcaseReplay::Watching() const {
    const VOXA::ReplayRecorder* recorder = Recorder();
    return recorder != nullptr && recorder->IsPlayback();
}

void ShowcaseReplay::Watch() {
    VOXA::ReplayRecorder* recorder = Recorder();
    if (recorder == nullptr || !Available() || recorder->IsPlayback()) {
        return;
    }
    recorder->StartPlayback();
    // As the replay screen does when it opens: the trackside cameras show the replay.
    if (VOXA::CameraManager* cameras = VOXA::CameraManager::Instance()) {
        cameras->ToggleRouteCameras(true);
    }
}

void ShowcaseReplay::Leave() {
    VOXA::ReplayRecorder* recorder = Recorder();
    if (recorder == nullptr || !recorder->IsPlayback()) {
        return;
    }
    // As the replay screen does when it closes.
    recorder->ActivateSlowMotionPlayback(false);
    recorder->SetPlaybackSpeed(1);
    recorder->StopPlayback();
    const VOXA::RaceManager* manager = VOXA::RaceManager::Instance();
    if (VOXA::CameraManager* cameras = VOXA::CameraManager::Instance()) {
        cameras->ToggleRouteCameras(manager != nullptr && manager->Initialized());
    }
}

std::string ShowcaseReplay::Hint() const {
    const VOXA::ReplayRecorder* recorder = Recorder();
    if (recorder != nullptr && recorder->IsPlayback()) {
        std::string speed = recorder->IsSlowMotion ? std::string("slow motion")
                            : recorder->IsPaused() ? std::string("paused")
                                                   : "x" + std::to_string(recorder->PlaybackSpeed);
        return "<b>REPLAY</b> " + speed +
               "   <b>[ ]</b> rewind, forward   <b>M</b> slow   <b>Backspace</b> pause   "
               "<b>.</b> step   <b>C</b> camera   <b>V</b> leave";
    }
    return Available() ? "<b>V</b> watch the replay" : std::string();
}

void ShowcaseReplay::Update() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::V)) {
        if (Watching()) {
            Leave();
        } else {
            Watch();
        }
    }
    VOXA::ReplayRecorder* recorder = Recorder();
    if (recorder == nullptr || !recorder->IsPlayback()) {
        return;
    }
    if (Input::GetKeyDown(Key::RightBracket)) {
        recorder->FastForward();
    }
    if (Input::GetKeyDown(Key::LeftBracket)) {
        recorder->Rewind();
    }
    if (Input::GetKeyDown(Key::M)) {
        recorder->ToggleSlowMotion();
    }
    if (Input::GetKeyDown(Key::Backspace)) {
        recorder->TogglePlayAndPause();
    }
    if (Input::GetKeyDown(Key::Period)) {
        recorder->FrameByFramePlayback();
    }
}

}  // namespace game
