#pragma once
// The kit's own persistent object templates, which the general settings list for start-up:
// "VOXA/Persistent/SaveManager" (the kit save) and "VOXA/Persistent/SceneUnloadHandler" (the
// race's tear-down before a kit scene load).
namespace VOXA {

class PersistentTemplates {
public:
    static constexpr const char* kSaveManager = "VOXA/Persistent/SaveManager";
    static constexpr const char* kSceneUnloadHandler = "VOXA/Persistent/SceneUnloadHandler";

    static void Register();
};

}  // namespace VOXA
