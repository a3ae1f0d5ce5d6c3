#pragma once
// The kit's own persistent object templates, which the general settings list for start-up:
// "VOXA/Persistent/SaveManager" (the kit save), "VOXA/Persistent/SceneUnloadHandler" (the
// race's tear-down before a kit scene load) and "VOXA/Persistent/Terminal" (the developer
// console with its window).
namespace VOXA {

class PersistentTemplates {
public:
    static constexpr const char* kSaveManager = "VOXA/Persistent/SaveManager";
    static constexpr const char* kSceneUnloadHandler = "VOXA/Persistent/SceneUnloadHandler";
    static constexpr const char* kTerminal = "VOXA/Persistent/Terminal";

    static void Register();
};

}  // namespace VOXA
