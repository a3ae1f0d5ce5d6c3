/*
 * Runs a scene change in two halves that live in different scenes. The static calls store the
 * wanted scene in SceneToLoad and switch to the loading scene; there, Start picks the name up and
 * runs the Load coroutine. The static fields are the only link between the halves, as they outlive
 * the scene that set them.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneReference.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXASceneSettings.h"

namespace VOXA {

namespace {

const VOXASceneSettings* SceneSettings() {
    const VOXACore* core = VOXACore::Instance();
    return core ? &core->SceneSettings() : nullptr;
}

// An empty string counts as blank too, as all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which non-ASCII names can
// contain.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void SceneLoadManager::LoadScene(const std::string& sceneName) {
    const VOXASceneSettings* settings = SceneSettings();
    if (settings == nullptr || settings->loadingScene.ScenePath().empty()) {
        Logger::Log(
            "A loading scene has not been assigned! Please assign one in the VOXA "
            "Settings Window");
        return;
    }
    // Stored before the switch because Start in the loading scene reads it. The early return above
    // leaves an earlier value untouched.
    SceneToLoad = sceneName;
    engine::Application::SetBackgroundLoadingPriority(
        static_cast<int>(settings->backgroundLoadingPriority));
    engine::SceneManager::LoadScene(settings->loadingScene.ScenePath());
}

void SceneLoadManager::LoadScene(const SceneReference& reference) {
    if (reference.ScenePath().empty()) {
        Logger::Log("The scene reference you are trying to load has not been assigned!");
        return;
    }
    // Passing the path selects the string overload; passing the reference itself would call this
    // method again.
    LoadScene(reference.ScenePath());
}

void SceneLoadManager::ReloadScene() {
    if (const engine::Scene* active = engine::SceneManager::GetActiveScene()) {
        LoadScene(active->name());
    }
}

void SceneLoadManager::LoadMainScene() {
    if (const VOXASceneSettings* settings = SceneSettings()) {
        LoadScene(settings->mainMenuScene.ScenePath());
    } else {
        // Without settings the string overload logs and returns, so this empty name is never
        // stored.
        LoadScene(std::string());
    }
}

void SceneLoadManager::QuitApplication() {
    engine::Application::Quit();
}

void SceneLoadManager::Start() {
    // SceneToLoad keeps its value after a load, so each instance that starts with a name present
    // loads that scene again. The component belongs in the loading scene only.
    if (!IsBlank(SceneToLoad)) {
        StartCoroutine(Load());
    }
}

engine::Routine SceneLoadManager::Load() {
    LoadingProgress = 0.0f;
    VOXAEvents::OnBeforeSceneLoad.Invoke();
    co_await engine::NextFrame{};
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(SceneToLoad);
    // Activation is held back so that the finished scene cannot replace the loading scene before
    // the delay below is over.
    load.SetAllowSceneActivation(false);
    // Progress of 0.9 counts as loaded, since the rest waits for activation, which is allowed only
    // after this loop. Loading screens see 0.45 as 0.45, and on reaching 0.9 the value jumps to 1.
    while (!load.isDone() && load.progress() < 0.9f) {
        LoadingProgress = load.progress();
        co_await engine::NextFrame{};
    }
    LoadingProgress = 1.0f;
    const VOXASceneSettings* settings = SceneSettings();
    co_await Helpers::GeneralHelper::GetCachedWaitForSeconds(settings ? settings->loadCompleteDelay
                                                                      : 0.0f);
    load.SetAllowSceneActivation(true);
    VOXAEvents::OnAfterSceneLoad.Invoke();
}

}  // namespace VOXA
