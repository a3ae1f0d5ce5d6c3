#pragma once
// The kit screen that drives a race's replay: play and pause, fast forward and rewind, restart,
// frame stepping, slow motion, seeking with the slider, the camera's perspective and target,
// and controls that hide after a while without input. The replay recorder opens it when its
// playback starts. Opening it hides the nameplates, shows the trackside cameras and
// disqualifies whoever is still racing; closing it gives the normal speed and the nameplate
// setting back. Going back after the finish leaves the replay running behind the screen
// returned to; before the finish it stops the replay.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

class ReplayRecorder;

class ReplayScreen : public UIScreen {
public:
    engine::Ref<engine::CanvasGroup> uiCanvasGroup;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> currentTimeText;
    engine::Ref<engine::Text> totalTimeText;
    engine::Ref<engine::Text> playbackSpeedText;
    engine::Ref<engine::Button> playAndPauseButton;
    engine::Ref<engine::Button> fastForwardButton;
    engine::Ref<engine::Button> rewindButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> framePlaybackButton;
    engine::Ref<engine::Button> slowMotionButton;
    engine::Ref<engine::Button> hideUiButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> changeCameraButton;
    engine::Ref<engine::Button> changeTargetNextButton;
    engine::Ref<engine::Button> changeTargetPreviousButton;
    // Seconds of real time without input before the controls hide.
    float autoUIHideTimeout = 30.0f;

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Back() override;
    void Update() override;

    // The seek bar is held (the playback no longer moves it) / let go (its frame is played).
    void PressSlider();
    void ReleaseSlider();
    // The camera's next (+1) or previous (-1) racer. The clock is left as it is: a paused
    // replay stays still, and the camera moves after every frame while paused anyway.
    void ChangeTarget(int direction);
    void HideUI();
    void ShowUI();
    bool UIShown() const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    static ReplayRecorder* Recorder();
    void UpdateElements();
    void UpdateAutoHide();
    static bool AnyInputThisFrame();

    bool _sliderPressed = false;
    float _lastUIHideTime = -1000.0f;
    float _autoUIHideTimer = 0.0f;
};

}  // namespace VOXA
