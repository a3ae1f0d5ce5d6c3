#pragma once
// The kit's own persistent object templates, which the general settings list for start-up:
// "VOXA/Persistent/SaveManager" (the kit save), "VOXA/Persistent/SceneUnloadHandler" (the
// race's tear-down before a kit scene load), "VOXA/Persistent/InputManager",
// "VOXA/Persistent/AudioManager" and "VOXA/Persistent/MusicManager" (the player's input, the
// kit's sounds and its music, kept across scenes) and "VOXA/Persistent/Terminal" (the
// developer console with its window).
namespace VOXA {

class PersistentTemplates {
public:
    static constexpr const char* kSaveManager = "VOXA/Persistent/SaveManager";
    static constexpr const char* kSceneUnloadHandler = "VOXA/Persistent/SceneUnloadHandler";
    static constexpr const char* kInputManager = "VOXA/Persistent/InputManager";
    static constexpr const char* kAudioManager = "VOXA/Persistent/AudioManager";
    static constexpr const char* kMusicManager = "VOXA/Persistent/MusicManager";
    static constexpr const char* kTerminal = "VOXA/Persistent/Terminal";

    static void Register();
};

}  // namespace VOXA
