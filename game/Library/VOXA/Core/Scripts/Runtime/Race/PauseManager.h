#pragma once
// Freezes and resumes the game: paused is time scale 0 with the engine's audio paused, running
// is time scale 1 with audio on, told by OnGamePaused and OnGameUnpaused; the pause input
// (InputManager::PauseEvent) toggles it. Everything on scaled
// time (timers, positions, the grid hold) stands still while paused. Pausing twice or resuming
// twice has no second effect. A scene load resumes silently. A singleton; IsPaused is one flag
// for the whole process.
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class PauseManager : public Singleton<PauseManager> {
public:
    static bool IsPaused() { return _isPaused; }

    void Pause();
    void Unpause();
    void TogglePause();
    // Time scale 0 when paused, else 1; the engine's global audio pause follows.
    static void AdjustTimeScale();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBeforeSceneLoad();

private:
    static inline bool _isPaused = false;
};

}  // namespace VOXA
