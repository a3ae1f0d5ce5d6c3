/*
 * Keeps the pause flag, the time scale and the audio pause in agreement. Pause and Unpause set the
 * flag first, let AdjustTimeScale derive both engine settings from it, and raise their event last,
 * so listeners find the new state in force.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"

namespace VOXA {

void PauseManager::Awake() {
    Singleton<PauseManager>::Awake();
    // The flag is shared by all instances, so a duplicate must leave before the reset or it would
    // clear a pause in force.
    if (IsDuplicate()) {
        return;
    }
    _isPaused = false;
}

void PauseManager::OnEnable() {
    VOXAEvents::OnBeforeSceneLoad.AddListener(*this, &PauseManager::OnBeforeSceneLoad);
    InputManager::PauseEvent.AddListener(*this, &PauseManager::TogglePause);
}

void PauseManager::OnDisable() {
    VOXAEvents::OnBeforeSceneLoad.RemoveListener(*this, &PauseManager::OnBeforeSceneLoad);
    InputManager::PauseEvent.RemoveListener(*this, &PauseManager::TogglePause);
}

void PauseManager::Pause() {
    if (_isPaused) {
        return;
    }
    _isPaused = true;
    AdjustTimeScale();
    VOXAEvents::OnGamePaused.Invoke();
}

void PauseManager::Unpause() {
    if (!_isPaused) {
        return;
    }
    _isPaused = false;
    AdjustTimeScale();
    VOXAEvents::OnGameUnpaused.Invoke();
}

void PauseManager::TogglePause() {
    if (_isPaused) {
        Unpause();
    } else {
        Pause();
    }
}

void PauseManager::AdjustTimeScale() {
    // Resuming sets the scale to 1, whatever it was before the pause.
    engine::Time::SetTimeScale(_isPaused ? 0.0f : 1.0f);
    engine::AudioListener::SetPause(_isPaused);
}

void PauseManager::OnBeforeSceneLoad() {
    if (_isPaused) {
        _isPaused = false;
        AdjustTimeScale();
    }
}

}  // namespace VOXA
