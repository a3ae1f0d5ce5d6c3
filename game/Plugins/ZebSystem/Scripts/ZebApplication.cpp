/*
 * Tracks scene loads by name and passes each loaded root to its callback. LoadLevel registers the
 * callback and starts the load, ReportLoaded moves a copy into a queue when the root wakes, and
 * DeliverReports runs the queue. The registration outlives delivery and blocks a second load until
 * OnUnloaded, Forget or Clear removes it.
 */
#include "game/Plugins/ZebSystem/Scripts/ZebApplication.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"

std::map<std::string, ZebApplication::OnLoadedDelegate>& ZebApplication::Registry() {
    static std::map<std::string, OnLoadedDelegate> m_OnLoaded;
    return m_OnLoaded;
}

std::vector<ZebApplication::Report>& ZebApplication::Pending() {
    static std::vector<Report> pending;
    return pending;
}

void ZebApplication::LoadLevel(const std::string& sceneName, bool isAsync, bool isAdditive,
                               OnLoadedDelegate onLoaded) {
    auto& registry = Registry();
    if (registry.contains(sceneName)) {
        engine::Log::Warning("Loaded this scene before. Please check again.");
        return;
    }
    // Registered before the load starts, because a root may wake during LoadScene and ReportLoaded
    // ignores names it does not know.
    registry.emplace(sceneName, std::move(onLoaded));
    const auto mode = isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
    if (isAsync) {
        engine::SceneManager::LoadSceneAsync(sceneName, mode);
    } else {
        engine::SceneManager::LoadScene(sceneName, mode);
    }
}

void ZebApplication::OnLoaded(engine::GameObject& root) {
    const auto found = Registry().find(root.name());
    if (found != Registry().end()) {
        // Copied because the callback may remove its own registration, for example through Forget,
        // which would destroy the function while it runs.
        const OnLoadedDelegate callback = found->second;
        callback(root);
    }
}

void ZebApplication::OnUnloaded(engine::GameObject& root) {
    Registry().erase(root.name());
}

bool ZebApplication::IsRegistered(const std::string& sceneName) {
    return Registry().contains(sceneName);
}

void ZebApplication::Forget(const std::string& sceneName) {
    Registry().erase(sceneName);
}

void ZebApplication::ReportLoaded(engine::GameObject& root) {
    const auto found = Registry().find(root.name());
    if (found == Registry().end()) {
        return;
    }
    // The queue holds its own copy of the callback, so delivery does not depend on the
    // registration still being there.
    Pending().push_back({engine::Ref<engine::GameObject>(root), found->second});
    // A root woken outside a scene load still reports before the next frame's starts.
    engine::MainThread::Post([] { DeliverReports(); });
}

void ZebApplication::DeliverReports() {
    // Each report leaves the queue before its callback runs, so a callback may queue more reports
    // or call this again without one being delivered twice. When the manager has already
    // delivered, the posted call finds the queue empty.
    while (!Pending().empty()) {
        Report report = std::move(Pending().front());
        Pending().erase(Pending().begin());
        // A root destroyed while its report waited is skipped, and its callback is dropped.
        if (report.root) {
            report.callback(*report.root);
        }
    }
}

// Queued reports go too, so callbacks from earlier loads do not reach a new manager.
void ZebApplication::Clear() {
    Registry().clear();
    Pending().clear();
}
