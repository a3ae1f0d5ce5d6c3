/*
 * Runs a timed loading bar with the MREC ad up while the screen is enabled. OnSet stores the
 * target name, empties the bar and starts Fill, which advances the bar frame by frame and then
 * hands the name to the navigation.
 */
#include "game/Scenes/PreLoadingScene/PreLoadingScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"

void PreLoadingScene::OnEnable() {
    ZebController::OnEnable();
    if (auto* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        mediation->ShowMrec(true);
    }
}

void PreLoadingScene::OnDisable() {
    ZebController::OnDisable();
    if (auto* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        mediation->ShowMrec(false);
    }
}

void PreLoadingScene::OnSet(const std::any& data) {
    ZebController::OnSet(data);
    // any_cast matches the stored type exactly, so a std::string and a literal held as const char*
    // each need their own test.
    if (const auto* name = std::any_cast<std::string>(&data)) {
        _nextScene = *name;
    } else if (const auto* text = std::any_cast<const char*>(&data)) {
        _nextScene = *text;
    } else if (data.has_value()) {
        engine::Log::Warning("PreLoadingScene: its data is not a screen name");
    }
    progress_ = 0.0f;
    StartCoroutine(Fill());
}

engine::Routine PreLoadingScene::Fill() {
    // Scaled time: at time scale 0 the bar stands still.
    while (progress_ < 1.0f) {
        co_await engine::NextFrame{};
        // A frame of 0.5 s adds 0.05; min makes the last step end at exactly 1.
        progress_ = std::min(1.0f, progress_ + engine::Time::deltaTime() / kSeconds);
        if (engine::Slider* bar = slider.get()) {
            bar->SetValue(progress_);
        }
    }
    if (ZebSceneManager* navigation = ZebSceneManager::Instance();
        !_nextScene.empty() && navigation) {
        navigation->Screen(_nextScene);
    }
}
