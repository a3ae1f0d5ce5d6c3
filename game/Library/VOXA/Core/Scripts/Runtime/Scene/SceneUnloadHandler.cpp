/*
 * Listens to the two load events that SceneLoadManager raises and clears up around them. The work
 * before the load goes through the managers' instances, looked up afresh each time, so the handler
 * holds no reference to an object that may go away with its scene.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneUnloadHandler.h"

#include "engine/audio/AudioListener.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurfaceManager.h"

namespace VOXA {

// Each listener added here has its match in OnDisable; a new one needs adding in both, or a
// disabled handler would go on being called.
void SceneUnloadHandler::OnEnable() {
    VOXAEvents::OnBeforeSceneLoad.AddListener(*this, &SceneUnloadHandler::OnBeforeSceneLoad);
    VOXAEvents::OnAfterSceneLoad.AddListener(*this, &SceneUnloadHandler::OnAfterSceneLoad);
}

void SceneUnloadHandler::OnDisable() {
    VOXAEvents::OnBeforeSceneLoad.RemoveListener(*this, &SceneUnloadHandler::OnBeforeSceneLoad);
    VOXAEvents::OnAfterSceneLoad.RemoveListener(*this, &SceneUnloadHandler::OnAfterSceneLoad);
}

void SceneUnloadHandler::OnBeforeSceneLoad() {
    if (InputManager* input = InputManager::Instance()) {
        input->SetInputMode(InputMode::Disabled);
    }
    if (UIManager* ui = UIManager::Instance()) {
        // The history is cleared after the closing, so that anything the closing records in it
        // goes as well.
        ui->CloseAllScreens();
        ui->ClearScreenHistory();
    }
    if (RaceManager* race = RaceManager::Instance()) {
        race->DeInitializeRace();
    }
    if (RecorderManager* recorders = RecorderManager::Instance()) {
        recorders->Clear();
    }
    if (MusicManager* music = MusicManager::Instance()) {
        music->Stop();
    }
    if (WheelSurfaceManager* surfaces = WheelSurfaceManager::Instance()) {
        surfaces->ClearTyremarks();
    }
}

// Raised once the new scene is allowed to take over. The pause is set on the listener class, not
// on a scene's object, so it has to be lifted explicitly.
void SceneUnloadHandler::OnAfterSceneLoad() {
    engine::AudioListener::SetPause(false);
}

}  // namespace VOXA
