/*
 * Connects four buttons and three status widgets to either the replay or the ghost recorder. Start
 * binds the buttons once, and both the clicks and Update go through Selected, so a change of
 * recorderType at run time redirects the panel without new bindings. Each widget is optional, and
 * without a recorder manager clicks and updates do nothing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RecorderControlPanel.h"

#include <functional>

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"

namespace VOXA {

Recorder* RecorderControlPanel::Selected() const {
    RecorderManager* manager = RecorderManager::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    // The two branches yield different recorder types; the cast to Recorder* gives the conditional
    // a common one.
    return recorderType == RecorderType::Ghost ? static_cast<Recorder*>(&manager->GhostRecorder())
                                               : &manager->ReplayRecorder();
}

void RecorderControlPanel::Start() {
    if (_bound) {
        return;
    }
    // A second Start would add a second listener to each button, and one click would then run its
    // action twice.
    _bound = true;
    const engine::Ref<RecorderControlPanel> self(*this);
    auto bind = [&](const engine::Ref<engine::Button>& button,
                    std::function<void(RecorderControlPanel&, Recorder&)> action) {
        if (engine::Button* b = button.get()) {
            // The listener outlives Start, so it copies the Ref and the action instead of
            // referring to Start's locals.
            b->onClick.AddListener([self, action] {
                RecorderControlPanel* panel = self.get();
                Recorder* recorder = panel ? panel->Selected() : nullptr;
                if (recorder != nullptr) {
                    action(*panel, *recorder);
                }
            });
        }
    };
    bind(startRecordingButton, [](RecorderControlPanel&, Recorder& r) { r.StartRecording(); });
    bind(stopRecordingButton, [](RecorderControlPanel&, Recorder& r) { r.StopRecording(); });
    bind(startPlaybackButton, [](RecorderControlPanel& panel, Recorder& r) {
        // The ghost plays the lap just ridden: the player's frames of it are copied in first.
        if (panel.recorderType == RecorderType::Ghost) {
            // The downcast holds because Selected returned the ghost recorder for this same
            // recorderType within the same click.
            static_cast<GhostRecorder&>(r).CacheReplayData();
        }
        r.StartPlayback();
    });
    bind(deleteRecordingButton, [](RecorderControlPanel&, Recorder& r) { r.DeleteRecordedData(); });
}

void RecorderControlPanel::Update() {
    const Recorder* recorder = Selected();
    if (recorder == nullptr) {
        return;
    }
    const bool recording = recorder->IsRecording();
    // Recording takes precedence, so the text and the colour agree even if a recorder reports both
    // states at once.
    const bool playing = !recording && recorder->IsPlayback();
    if (engine::Text* text = statusText.get()) {
        text->SetText(recording ? "Recording" : playing ? "Playing" : "Not Recording");
    }
    if (engine::Text* text = recordTimeText.get()) {
        text->SetText(
            Helpers::UIHelper::FormatTimeText(recorder->GetTotalTime(), TimeFormat::MinSec, false));
    }
    if (engine::Image* image = statusImage.get()) {
        image->SetColor(recording ? statusRecording
                        : playing ? statusPlayback
                                  : statusNotRecording);
    }
}

void RecorderControlPanel::RemapReferences(const engine::ObjectRemap& remap) {
    startRecordingButton = remap.Remap(startRecordingButton);
    stopRecordingButton = remap.Remap(stopRecordingButton);
    startPlaybackButton = remap.Remap(startPlaybackButton);
    deleteRecordingButton = remap.Remap(deleteRecordingButton);
    statusText = remap.Remap(statusText);
    recordTimeText = remap.Remap(recordTimeText);
    statusImage = remap.Remap(statusImage);
}

}  // namespace VOXA
