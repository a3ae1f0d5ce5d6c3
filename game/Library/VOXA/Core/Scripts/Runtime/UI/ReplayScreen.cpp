/*
 * Lays playback controls, a seek slider and a self-hiding overlay over the replay recorder.
 * Initialize wires the buttons, either to a ReplayRecorder method or to an action of the screen or
 * camera. Open and Close frame the changes made outside the screen, to nameplates and route
 * cameras, and Close also resets the playback speed. While the screen is open, Update first
 * refreshes the widgets and then decides whether the overlay hides. PressSlider and ReleaseSlider
 * must bracket a drag, since _sliderPressed keeps Update from moving the handle meanwhile.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ReplayScreen.h"

#include <cstdio>
#include <functional>
#include <string>
#include "engine/core/Instantiate.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {
namespace {

// Seconds of real time after a hide during which input does not bring the overlay back. Without
// the gap, the very click on the hide button could show it again.
constexpr float kShowAgainAfterHide = 0.5f;

// Writes to the shared UI settings, not to the player's saved choice, which is what lets Close
// restore it from SaveData.
void SetNameplates(bool show) {
    if (VOXACore* core = VOXACore::Instance()) {
        core->UISettings().showNameplates = show;
    }
}

bool RaceInitialized() {
    const RaceManager* race = RaceManager::Instance();
    return race != nullptr && race->Initialized();
}

}  // namespace

// Looked up on each use and not cached, so callers must handle null when there is no recorder
// manager.
ReplayRecorder* ReplayScreen::Recorder() {
    RecorderManager* manager = RecorderManager::Instance();
    return manager ? &manager->ReplayRecorder() : nullptr;
}

void ReplayScreen::Initialize() {
    UIScreen::Initialize();
    const engine::Ref<ReplayScreen> self(*this);
    auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (engine::Button* b = button.get()) {
            b->onClick.AddListener(std::move(action));
        }
    };
    // Turns a ReplayRecorder method into a click handler. It captures only the method pointer and
    // finds the recorder at click time, so these buttons need no reference to the screen.
    auto onRecorder = [](void (ReplayRecorder::*action)()) {
        return [action] {
            if (ReplayRecorder* recorder = Recorder()) {
                (recorder->*action)();
            }
        };
    };
    bind(playAndPauseButton, onRecorder(&ReplayRecorder::TogglePlayAndPause));
    bind(fastForwardButton, onRecorder(&ReplayRecorder::FastForward));
    bind(rewindButton, onRecorder(&ReplayRecorder::Rewind));
    bind(restartButton, onRecorder(&ReplayRecorder::RestartPlayback));
    bind(framePlaybackButton, onRecorder(&ReplayRecorder::FrameByFramePlayback));
    bind(slowMotionButton, onRecorder(&ReplayRecorder::ToggleSlowMotion));
    bind(hideUiButton, [self] {
        if (ReplayScreen* screen = self.get()) {
            screen->HideUI();
        }
    });
    bind(exitButton, [self] {
        if (ReplayScreen* screen = self.get()) {
            screen->Back();
        }
    });
    bind(changeCameraButton, [] {
        if (CameraManager* cameras = CameraManager::Instance()) {
            cameras->ChangePerspective(1);
        }
    });
    bind(changeTargetNextButton, [self] {
        if (ReplayScreen* screen = self.get()) {
            screen->ChangeTarget(1);
        }
    });
    bind(changeTargetPreviousButton, [self] {
        if (ReplayScreen* screen = self.get()) {
            screen->ChangeTarget(-1);
        }
    });
    if (engine::Slider* bar = slider.get()) {
        // Slider values are frame numbers, hence whole steps from 0. The upper end follows the
        // recording in UpdateElements.
        bar->SetWholeNumbers(true);
        bar->SetMinValue(0.0f);
    }
}

void ReplayScreen::Open() {
    UIScreen::Open();
    SetNameplates(false);
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->ToggleRouteCameras(true);
    }
    if (RaceInitialized()) {
        // RaceInitialized has just confirmed that the instance is not null, so it is used here
        // without another test.
        RaceManager::Instance()->ForceFinishRace(true);
    }
    // Time left over from an earlier opening would otherwise hide the overlay too early.
    _autoUIHideTimer = 0.0f;
    ShowUI();
}

void ReplayScreen::Close() {
    UIScreen::Close();
    if (ReplayRecorder* recorder = Recorder()) {
        // Slow motion and speed are reset here so that neither outlasts the screen.
        recorder->ActivateSlowMotionPlayback(false);
        recorder->SetPlaybackSpeed(1);
    }
    if (CameraManager* cameras = CameraManager::Instance()) {
        // Route cameras stay on only if a race is still initialised.
        cameras->ToggleRouteCameras(RaceInitialized());
    }
    SetNameplates(SaveData::Instance().gameSettingsData.showNameplates);
    // A drag cut short by closing would otherwise leave the slider frozen at the next opening.
    _sliderPressed = false;
}

void ReplayScreen::Back() {
    UIScreen::Back();
    const RaceManager* race = RaceManager::Instance();
    const bool afterFinish =
        race != nullptr && race->Initialized() && race->CurrentState() == RaceState::PostRace;
    // After a finished race the playback is left running. In every other case, including no race
    // at all, leaving the screen stops it.
    if (!afterFinish) {
        if (ReplayRecorder* recorder = Recorder()) {
            recorder->StopPlayback();
        }
    }
}

void ReplayScreen::PressSlider() {
    _sliderPressed = true;
}

void ReplayScreen::ReleaseSlider() {
    if (const engine::Slider* bar = slider.get()) {
        if (ReplayRecorder* recorder = Recorder()) {
            // The seek happens once, on release; dragging alone does not touch the recorder. With
            // whole steps set, the cast loses nothing.
            recorder->PlayFrame(static_cast<int>(bar->value()));
        }
    }
    _sliderPressed = false;
}

void ReplayScreen::ChangeTarget(int direction) {
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->ChangeTarget(direction);
    }
}

// Only the alpha changes, and the time is noted for the delay that UpdateAutoHide applies before
// showing the overlay again.
void ReplayScreen::HideUI() {
    Extensions::UIExtensions::SetAlpha(uiCanvasGroup.get(), 0.0f);
    _lastUIHideTime = engine::Time::realtimeSinceStartup();
}

void ReplayScreen::ShowUI() {
    Extensions::UIExtensions::SetAlpha(uiCanvasGroup.get(), 1.0f);
}

// Without a canvas group the overlay counts as hidden, so the auto-hide timer does not run.
bool ReplayScreen::UIShown() const {
    const engine::CanvasGroup* group = uiCanvasGroup.get();
    return group != nullptr && group->alpha() > 0.0f;
}

void ReplayScreen::Update() {
    if (!IsOpen()) {
        return;
    }
    UpdateElements();
    UpdateAutoHide();
}

void ReplayScreen::UpdateElements() {
    const ReplayRecorder* recorder = Recorder();
    // Outside playback the widgets keep what they last showed.
    if (recorder == nullptr || !recorder->IsPlayback()) {
        return;
    }
    if (engine::Text* text = currentTimeText.get()) {
        text->SetText(Helpers::UIHelper::FormatTimeText(recorder->GetCurrentTime(),
                                                        TimeFormat::MinSec, false));
    }
    if (engine::Text* text = totalTimeText.get()) {
        text->SetText(
            Helpers::UIHelper::FormatTimeText(recorder->GetTotalTime(), TimeFormat::MinSec, false));
    }
    if (engine::Text* text = playbackSpeedText.get()) {
        if (recorder->IsSlowMotion) {
            char scale[32];
            // The %g format drops trailing zeros, so a time scale of 0.5 reads "0.5x".
            std::snprintf(scale, sizeof scale, "%gx", engine::Time::timeScale());
            text->SetText(scale);
        } else {
            text->SetText(std::to_string(recorder->PlaybackSpeed) + "x");
        }
    }
    if (engine::Slider* bar = slider.get()) {
        // The range is updated before the value, so the current frame is placed against the
        // current total.
        bar->SetMaxValue(static_cast<float>(recorder->GetTotalFrames()));
        if (!_sliderPressed) {
            // Moving the handle without notification keeps playback progress from looking like a
            // change made by the user.
            bar->SetValueWithoutNotify(static_cast<float>(recorder->CurrentFrame));
        }
    }
}

bool ReplayScreen::AnyInputThisFrame() {
    // Keys and mouse buttons count only in the frame they go down, while a finger held on the
    // screen counts in each frame.
    return engine::Input::anyKeyDown() || engine::Input::GetMouseButtonDown(0) ||
           engine::Input::GetMouseButtonDown(1) || engine::Input::touchCount() > 0;
}

void ReplayScreen::UpdateAutoHide() {
    if (AnyInputThisFrame()) {
        _autoUIHideTimer = 0.0f;
        // After a hide at 10.0 s, input at 10.3 s only resets the timer, while input at 10.6 s
        // shows the overlay.
        if (engine::Time::realtimeSinceStartup() - _lastUIHideTime > kShowAgainAfterHide) {
            ShowUI();
        }
        return;
    }
    if (UIShown()) {
        // Unscaled time keeps the timeout the same length in slow motion or when the clock is
        // stopped.
        _autoUIHideTimer += engine::Time::unscaledDeltaTime();
        if (_autoUIHideTimer > autoUIHideTimeout) {
            HideUI();
        }
    }
}

// Every widget reference declared for this screen needs a line here, after the base class has
// remapped its own.
void ReplayScreen::RemapReferences(const engine::ObjectRemap& remap) {
    UIScreen::RemapReferences(remap);
    uiCanvasGroup = remap.Remap(uiCanvasGroup);
    slider = remap.Remap(slider);
    currentTimeText = remap.Remap(currentTimeText);
    totalTimeText = remap.Remap(totalTimeText);
    playbackSpeedText = remap.Remap(playbackSpeedText);
    playAndPauseButton = remap.Remap(playAndPauseButton);
    fastForwardButton = remap.Remap(fastForwardButton);
    rewindButton = remap.Remap(rewindButton);
    restartButton = remap.Remap(restartButton);
    framePlaybackButton = remap.Remap(framePlaybackButton);
    slowMotionButton = remap.Remap(slowMotionButton);
    hideUiButton = remap.Remap(hideUiButton);
    exitButton = remap.Remap(exitButton);
    changeCameraButton = remap.Remap(changeCameraButton);
    changeTargetNextButton = remap.Remap(changeTargetNextButton);
    changeTargetPreviousButton = remap.Remap(changeTargetPreviousButton);
}

}  // namespace VOXA
