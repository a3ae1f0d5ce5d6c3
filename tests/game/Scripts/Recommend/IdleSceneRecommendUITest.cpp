// The idle hint: an arrow on the chosen control after more than ten seconds of scaled time
// without a click, taken away by the next click; the same control set twice keeps the count, a
// new one restarts it; a hidden control is dropped; a paused game stops the count; every
// instance counts for its own control while screens reach the first one.
#include "game/Scripts/Recommend/IdleSceneRecommendUI.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Scripts/Recommend/RecommendArrow.h"
#include "support/KitWorld.h"

namespace {

class IdleSceneRecommendUITest : public ::testing::Test {
protected:
    IdleSceneRecommendUITest() {
        engine::Resources::RegisterTemplate(
            Recommend::kArrowTemplate,
            [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    }
    ~IdleSceneRecommendUITest() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Resources::Clear();
    }
    // Seconds of the world's fixed frames.
    void Wait(float seconds) { kit.world.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static int Arrows(const engine::GameObject& under) {
        int arrows = 0;
        for (int i = 0; i < under.transform().childCount(); ++i) {
            arrows += under.transform().GetChild(i).gameObject().IsDestroyPending() ? 0 : 1;
        }
        return arrows;
    }

    testing_support::KitWorld kit;
    IdleSceneRecommendUI& idle =
        engine::GameObject::Create("Idle").AddComponent<IdleSceneRecommendUI>();
    engine::GameObject& play = engine::GameObject::Create("Play");
    engine::GameObject& garage = engine::GameObject::Create("Garage");
};

TEST_F(IdleSceneRecommendUITest, AnArrowAfterTenIdleSecondsUntilTheNextClick) {
    idle.SetTarget(&play);
    Wait(9.9f);
    EXPECT_EQ(Arrows(play), 0);
    Wait(0.3f);
    EXPECT_TRUE(idle.showRecommend);
    EXPECT_EQ(Arrows(play), 1);
    Wait(15.0f);
    EXPECT_EQ(Arrows(play), 1) << "one arrow, however long it waits";
    VOXA::InputManager::OnClickEvent.Invoke();
    kit.world.Step();
    EXPECT_FALSE(idle.showRecommend);
    EXPECT_EQ(Arrows(play), 0);
    // The count starts again after the click.
    Wait(9.0f);
    EXPECT_EQ(Arrows(play), 0);
    Wait(1.5f);
    EXPECT_EQ(Arrows(play), 1);
}

TEST_F(IdleSceneRecommendUITest, TheSameControlKeepsTheCountANewOneRestartsIt) {
    idle.SetTarget(&play);
    Wait(6.0f);
    idle.SetTarget(&play);
    Wait(4.5f);
    EXPECT_EQ(Arrows(play), 1) << "the count kept running";

    VOXA::InputManager::OnClickEvent.Invoke();
    Wait(6.0f);
    idle.SetTarget(&garage);
    Wait(6.0f);
    EXPECT_EQ(Arrows(garage), 0) << "restarted from 0 for the new control";
    Wait(4.5f);
    EXPECT_EQ(Arrows(garage), 1);
    EXPECT_EQ(Arrows(play), 0);
    // An arrow already up stays on its control until the next click, and no second one comes.
    idle.SetTarget(&play);
    Wait(12.0f);
    EXPECT_EQ(Arrows(garage), 1);
    EXPECT_EQ(Arrows(play), 0);
}

TEST_F(IdleSceneRecommendUITest, AHiddenControlIsDroppedAndAPauseStopsTheCount) {
    play.SetActive(false);
    idle.SetTarget(&play);
    Wait(10.5f);
    EXPECT_EQ(Arrows(play), 0);
    EXPECT_EQ(idle.targetObject.get(), nullptr) << "waits for the next control";
    play.SetActive(true);
    Wait(12.0f);
    EXPECT_EQ(Arrows(play), 0);

    idle.SetTarget(&garage);
    Wait(5.0f);
    engine::Time::SetTimeScale(0.0f);
    Wait(30.0f);
    EXPECT_EQ(Arrows(garage), 0) << "paused";
    engine::Time::SetTimeScale(1.0f);
    Wait(5.5f);
    EXPECT_EQ(Arrows(garage), 1);
}

TEST_F(IdleSceneRecommendUITest, EveryInstanceStaysAndCountsForItsOwnControl) {
    IdleSceneRecommendUI& second =
        engine::GameObject::Create("Second").AddComponent<IdleSceneRecommendUI>();
    kit.world.Step();
    ASSERT_TRUE(second.gameObject().activeSelf());
    EXPECT_FALSE(second.gameObject().IsDestroyPending()) << "no duplicate check";
    EXPECT_EQ(IdleSceneRecommendUI::Instance(), &idle);
    second.SetTarget(&garage);
    Wait(10.5f);
    EXPECT_EQ(Arrows(garage), 1);
    EXPECT_EQ(Arrows(play), 0);
}

}  // namespace
