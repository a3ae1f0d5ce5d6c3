#pragma once
// The SDK world with a navigation manager on the home screen (a stand-in) and the real top
// overlay loaded as its menu, every other screen and popup a stand-in; the interface sounds
// are recorded. For the tests of the overlay, its toasts, its no-internet popup and the top bar.
//   OverlayWorld w;  w.top().Notify("hi");  w.Seconds(2.0);
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/TopScene/TopScene.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/support/SdkWorld.h"

namespace overlay_test {

class OverlayWorld {
public:
    OverlayWorld() {
        UISounds::Play = [this](const std::string& key) { sounds.push_back(key); };
        TopScene::RegisterScene();
        RegisterPlaceholderScenes();
        engine::GameObject& object = engine::GameObject::Create("EntryScene");
        object.SetActive(false);
        navigation_ = &object.AddComponent<ZebSceneManager>();
        navigation_->m_HomeSceneName = ScenePath::HomeScene;
        object.SetActive(true);
        navigation_->LoadMenu("TopScene");
        navigation_->Screen(ScenePath::HomeScene);
        Settle();
        EXPECT_NE(TopScene::Instance(), nullptr);
        sounds.clear();
    }
    ~OverlayWorld() {
        UISounds::Play = nullptr;
        engine::Time::SetTimeScale(1.0f);
    }
    OverlayWorld(const OverlayWorld&) = delete;
    OverlayWorld& operator=(const OverlayWorld&) = delete;

    ZebSceneManager& navigation() { return *navigation_; }
    TopScene& top() { return *TopScene::Instance(); }
    // Frames until the navigation is idle (its motions last 0.4 s).
    void Settle() { sdk.Step(40); }
    void Seconds(double seconds) { sdk.StepSeconds(seconds); }

    testing_support::SdkWorld sdk;
    std::vector<std::string> sounds;

private:
    ZebSceneManager* navigation_ = nullptr;
};

}  // namespace overlay_test
