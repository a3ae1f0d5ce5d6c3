/*
 * Ties each persistent template path to a small builder that adds the components its object needs
 * to an empty-handed root. Register only hands the builders to engine::Resources; no manager
 * exists until a builder is run with a root object. Code that asks for one of these paths
 * therefore needs Register to have run first.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/PersistentTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/services/ConsoleWindow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneUnloadHandler.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminal.h"

namespace VOXA {

void PersistentTemplates::Register() {
    engine::Resources::RegisterTemplate(
        kSaveManager, [](engine::GameObject& root) { root.AddComponent<SaveManager>(); });
    engine::Resources::RegisterTemplate(kSceneUnloadHandler, [](engine::GameObject& root) {
        root.AddComponent<SceneUnloadHandler>();
    });
    engine::Resources::RegisterTemplate(
        kInputManager, [](engine::GameObject& root) { root.AddComponent<InputManager>(); });
    engine::Resources::RegisterTemplate(
        kAudioManager, [](engine::GameObject& root) { root.AddComponent<AudioManager>(); });
    engine::Resources::RegisterTemplate(
        kMusicManager, [](engine::GameObject& root) { root.AddComponent<MusicManager>(); });
    // The one template with two components: VOXATerminal looks for the ConsoleWindow on its own
    // object, so splitting them over two roots would leave the terminal unable to switch the input
    // off.
    engine::Resources::RegisterTemplate(kTerminal, [](engine::GameObject& root) {
        root.AddComponent<VOXATerminal>();
        root.AddComponent<engine::ConsoleWindow>();
    });
}

}  // namespace VOXA
