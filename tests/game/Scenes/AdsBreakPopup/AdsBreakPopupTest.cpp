/*
 * Checks two timed screens inside a real scene navigation: a popup that closes itself on real time
 * and a loading bar that fills on scaled time. Both tests freeze the time scale to tell the two
 * clocks apart, then read the outcome from the navigation manager.
 */
#include "game/Scenes/AdsBreakPopup/AdsBreakPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/PreLoadingScene/PreLoadingScene.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/support/SdkWorld.h"

namespace {

class AdsBreakPopupTest : public ::testing::Test {
protected:
    // The object stays inactive until the scene names are assigned, so the manager finds them when
    // activation starts it. The ten frames let the home screen open.
    void SetUp() override {
        RegisterAdsBreakPopupScene();
        RegisterPlaceholderScenes();
        auto& object = engine::GameObject::Create("EntryScene");
        object.SetActive(false);
        nav = &object.AddComponent<ZebSceneManager>();
        nav->m_HomeSceneName = ScenePath::HomeScene;
        nav->m_FirstSceneName = ScenePath::HomeScene;
        object.SetActive(true);
        w.Step(10);
    }
    testing_support::SdkWorld w;
    // Not owned here: the component belongs to the object created in SetUp().
    ZebSceneManager* nav = nullptr;
};

TEST_F(AdsBreakPopupTest, ClosesItselfOnRealTimeAndASecondCloseDoesNothing) {
    int deactivated = 0;
    nav->PopUp(ScenePath::AdsBreakPopup, {}, nullptr, [&](ZebController&) { ++deactivated; });
    w.Step(3);
    ASSERT_TRUE(nav->IsCurrentPopup(ScenePath::AdsBreakPopup));
    EXPECT_TRUE(w.world.Logged("AdsBreakPopup OnEnable"));
    engine::Time::SetTimeScale(0.0f);  // a paused game still gets its break over
    w.StepSeconds(2.0);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(nav->IsCurrentPopup(ScenePath::AdsBreakPopup));
    EXPECT_EQ(deactivated, 1);
    EXPECT_TRUE(w.world.Logged("AdsBreakPopup OnDisable"));
    // The controller can still be fetched after its popup has closed, which allows a second
    // OnClose(). The counter staying at 1 shows that the deactivation callback is not repeated.
    auto* popup = dynamic_cast<AdsBreakPopup*>(nav->GetController(ScenePath::AdsBreakPopup));
    ASSERT_NE(popup, nullptr);
    popup->OnClose();
    w.Step(5);
    EXPECT_EQ(deactivated, 1);
}

TEST(PreLoadingSceneTest, FillsOnScaledTimeThenOpensTheNamedScreen) {
    testing_support::SdkWorld w;
    RegisterPlaceholderScenes();
    auto& object = engine::GameObject::Create("EntryScene");
    object.SetActive(false);
    auto& nav = object.AddComponent<ZebSceneManager>();
    nav.m_HomeSceneName = ScenePath::HomeScene;
    nav.m_FirstSceneName = ScenePath::HomeScene;
    object.SetActive(true);
    w.Step(10);
    auto& bar = engine::GameObject::Create("PreLoading").AddComponent<PreLoadingScene>();
    // Opening the next screen may destroy the bar, so later checks go through this reference,
    // which turns false when its target is gone.
    const engine::Ref<PreLoadingScene> loading(bar);
    bar.OnSet(std::string(ScenePath::GarageScene));
    engine::Time::SetTimeScale(0.0f);
    w.StepSeconds(3.0);
    EXPECT_EQ(bar.progress(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    w.StepSeconds(5.0);
    // Half after 5 s means about 10 s for the whole bar; the next 6 s bring the total to 11 s,
    // enough to fill it and open the garage.
    EXPECT_NEAR(bar.progress(), 0.5f, 0.01f);
    w.StepSeconds(6.0);
    // Full, or gone once it has opened the screen.
    EXPECT_TRUE(!loading || loading->progress() == 1.0f);
    EXPECT_TRUE(nav.IsCurrentScreen(ScenePath::GarageScene));
}

}  // namespace
