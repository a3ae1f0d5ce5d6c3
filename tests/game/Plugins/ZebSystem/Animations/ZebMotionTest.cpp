/*
 * Checks the slide, pop and text motions frame by frame, both when the scene manager plays them
 * and when a motion component is driven directly. A typical test opens a scene, steps the world by
 * a known number of 0.05 s frames and compares the content's position or scale with the value due
 * at that moment. An open through the manager spends one frame waiting before its motion advances,
 * so frame counts must include that frame. The stack, busy flag and recorded hooks then show that
 * navigation finishes after the motion, not with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ZebTestScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Animations/ZebTextScaleAnimation.h"

namespace zeb_test {
namespace {

constexpr double kFrame = 0.05;  // 20 frames a second keeps the timings easy to read

// Gives null when the scene has no root or its root has no Content, so a scene that failed to open
// shows up as a failed assertion instead of a crash.
engine::RectTransform* ContentOf(ZebSceneManager& m, const std::string& scene) {
    engine::GameObject* root = m.GetRoot(scene);
    engine::Transform* content = root ? root->transform().Find("Content") : nullptr;
    return content ? engine::RectTransform::Of(content->gameObject()) : nullptr;
}

// Motions and the manager's waits run on real time: everything here runs at time scale 0.
class ZebMotionTest : public NavigationFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first; the screen defaults then fix the width and height from
        // which the expected slide positions are computed.
        NavigationFixture::SetUp();
        engine::Screen::ResetToDefaults();
        engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override {
        // The scale is set through a static call, not on the fixture, so it is put back to 1
        // before the next test can run at 0.
        engine::Time::SetTimeScale(1.0f);
        NavigationFixture::TearDown();
    }
    void Frames(int n) { world.Step(n, kFrame); }
};

TEST_F(ZebMotionTest, AnAddedScreenSlidesInOverFourTenthsOfASecond) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Frames(5);
    m.AddScreen("GarageScene");
    engine::RectTransform* content = ContentOf(m, "GarageScene");
    ASSERT_NE(content, nullptr);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 99999.0f);  // parked until its motion starts

    const float width = static_cast<float>(engine::Screen::width());
    Frames(1);  // the runner's one-frame wait, then the show starts from the right edge
    Frames(1);
    // The slide is linear: one 0.05 s step of 0.4 s leaves 1 - 0.125 = 0.875 of the width still to
    // go.
    EXPECT_NEAR(content->anchoredPosition().x, width * (1.0f - 0.05f / 0.4f), 1.0f);
    Frames(3);  // 0.2 s into the show
    EXPECT_NEAR(content->anchoredPosition().x, width * 0.5f, 1.0f);
    EXPECT_EQ(m.CurrentStack().size(), 1u);  // pushed only once the show has ended
    // 0.2 s plus four frames of 0.05 s is exactly the 0.4 s of the show. The three frames after
    // that give the manager time to push the scene and stop being busy.
    Frames(4);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.01f);
    Frames(3);
    EXPECT_EQ(m.CurrentStack(), (std::vector<std::string>{"HomeScene", "GarageScene"}));
    EXPECT_FALSE(m.IsBusy());
}

TEST_F(ZebMotionTest, TheScreenBelowMovesHalfAScreenLeftAndComesBack) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    m.AddScreen("GarageScene");
    // 20 frames are 1 s, which covers the wait and the 0.4 s slide, so the garage screen is at
    // rest before the next one covers it.
    Frames(20);
    engine::RectTransform* garage = ContentOf(m, "GarageScene");
    m.AddScreen("CustomizeScene");
    Frames(3);  // hide-back lasts 0: at its end at once, never an undefined position
    // The division comes before the cast, so the expected half is built from the screen width in
    // the same type that width() returns.
    const float half = static_cast<float>(engine::Screen::width() / 2);
    EXPECT_FLOAT_EQ(garage->anchoredPosition().x, -half);
    EXPECT_FALSE(std::isnan(garage->anchoredPosition().y));
    // The covered screen is switched off once the new screen has finished sliding in, not when its
    // own hide-back ends.
    Frames(20);
    EXPECT_FALSE(m.IsSceneActive("GarageScene"));

    m.Close();
    Frames(2);
    EXPECT_TRUE(m.IsSceneActive("GarageScene"));
    EXPECT_FALSE(m.IsSceneActive("CustomizeScene"));  // the hide of duration 0 is over at once
    // The show-back brings the garage screen from -half to 0, and regaining focus is the last hook
    // it records.
    Frames(20);
    EXPECT_FLOAT_EQ(garage->anchoredPosition().x, 0.0f);
    EXPECT_EQ(Hooks("GarageScene").back(), "OnFocus(1)");
}

TEST_F(ZebMotionTest, AnImmediateOpenPutsAParkedMotionInPlace) {
    ZebSceneManager& m = MakeManager();
    m.Screen("GarageScene");  // main screens open without motion
    // Three frames are at most 0.15 s of a 0.4 s slide, so a slide that was really playing would
    // still be well away from 0 here.
    Frames(3);
    engine::RectTransform* content = ContentOf(m, "GarageScene");
    ASSERT_NE(content, nullptr);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    EXPECT_EQ(m.CurrentStack(), (std::vector<std::string>{"GarageScene"}));
}

TEST_F(ZebMotionTest, APopupPopsFromNothingAndComesBackToTheCentre) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Frames(2);
    // The second round opens the same popup again, which shows that a finished pop starts over
    // from scale 0 instead of keeping the full size it ended with.
    for (int round = 0; round < 2; ++round) {
        m.PopUp("SettingsPopup");
        engine::GameObject* root = m.GetRoot("SettingsPopup");
        ASSERT_NE(root, nullptr);
        engine::Transform& content = *root->transform().Find("Content");
        engine::RectTransform* rect = ContentOf(m, "SettingsPopup");
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 99999.0f) << round;
        EXPECT_FLOAT_EQ(content.localScale().x, 0.0f) << round;  // reset at once
        Frames(1);  // the runner's one-frame wait; then played
        EXPECT_FLOAT_EQ(content.localScale().x, 0.0f) << round;
        Frames(1);  // first step: back to the centre, growing
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f) << round;
        Frames(2);  // 0.15 s: growing towards 115 %
        // The scale peaks at 1.15 after 0.175 s, so at 0.15 s it is 1.15 * 0.15 / 0.175, about
        // 0.986. From the peak it shrinks back to 1 by 0.25 s.
        EXPECT_NEAR(content.localScale().x, 1.15f * 0.15f / 0.175f, 0.02f) << round;
        Frames(2);  // 0.25 s: full size
        EXPECT_FLOAT_EQ(content.localScale().x, 1.0f) << round;
        EXPECT_FLOAT_EQ(content.localScale().z, 1.0f) << round;
        Frames(10);
        EXPECT_FALSE(m.IsBusy()) << round;
        m.Close();
        Frames(5);
        EXPECT_FALSE(m.IsSceneActive("SettingsPopup")) << round;
        // Parked again off screen for the next open, as a cached popup.
        rect->SetAnchoredPosition({99999.0f, 0.0f});
    }
}

TEST_F(ZebMotionTest, ASceneWithoutMotionNeedsNoWaiting) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Frames(1);
    m.AddScreen("UpgradeScene");
    // A single frame is enough for the push, where the sliding screen above needs its wait and its
    // 0.4 s first.
    Frames(1);
    EXPECT_EQ(m.CurrentStack(), (std::vector<std::string>{"HomeScene", "UpgradeScene"}));
}

TEST_F(ZebMotionTest, ThePauseLastsAtLeastOneFrame) {
    ZebSceneManager& m = MakeManager();
    struct Waiter : engine::Behaviour {
        // Three outcomes can be told apart: -1 means the routine never began, 0 that it is still
        // waiting, and a positive number how many frames the pause took.
        int frames = -1;
        engine::Routine Run(float time) {
            frames = 0;
            const int start = engine::Time::frameCount();
            co_await ZebSceneManager::Pause(time);
            frames = engine::Time::frameCount() - start;
        }
    };
    auto& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
    waiter.StartCoroutine(waiter.Run(0.0f));
    Frames(3);
    EXPECT_EQ(waiter.frames, 1);
    // With 0.05 s frames, three give 0.15 s, which is too short, and the fourth gives 0.20 s.
    waiter.StartCoroutine(waiter.Run(0.18f));
    Frames(10);
    EXPECT_EQ(waiter.frames, 5);  // four frames pass 0.18 s, then one more
    (void)m;
}

TEST_F(ZebMotionTest, VerticalSlidesComeFromTheirEdge) {
    ZebSceneManager& m = MakeManager();
    auto& object = engine::GameObject::Create("Panel");
    // On an active object the enable hooks run inside AddComponent. Keeping it inactive delays
    // them until both the rectangle and the slide are there.
    object.SetActive(false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& slide = object.AddComponent<ZebVerticalSlideAnimation>();
    object.SetActive(true);
    const float height = static_cast<float>(engine::Screen::height());
    struct Case {
        ZebDirection direction;
        float edge;
    };
    // Both directions use the same component, so the second show begins where the first hide left
    // the panel, at +height, and must still start from -height.
    for (const Case& c :
         {Case{ZebDirection::FROM_TOP, height}, Case{ZebDirection::FROM_BOTTOM, -height}}) {
        slide.m_Direction = c.direction;
        slide.PlayShow();
        Frames(1);
        EXPECT_NEAR(rect.anchoredPosition().y, c.edge * (1.0f - 0.05f / 0.4f), 1.0f);
        // 0.05 s plus ten frames is 0.55 s, past the 0.4 s show.
        Frames(10);
        EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 0.0f);
        slide.PlayHide();
        Frames(1);
        // One frame reaches the edge exactly, because the hide has no duration, and the state is
        // cleared in that same frame.
        EXPECT_FLOAT_EQ(rect.anchoredPosition().y, c.edge);
        EXPECT_EQ(slide.m_State, AnimType::NO_ANIM);
    }
    // Show-back and hide-back do nothing for a vertical slide.
    slide.PlayHideBack();
    EXPECT_EQ(slide.m_State, AnimType::NO_ANIM);
    (void)m;
}

TEST_F(ZebMotionTest, ATextPopPlaysEachTimeItIsEnabled) {
    MakeManager();  // with a manager its start step does not play the show again
    auto& object = engine::GameObject::Create("Label");
    auto& pop = object.AddComponent<ZebTextScaleAnimation>();
    EXPECT_EQ(pop.m_State, AnimType::SHOW);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(pop.m_MaxTime, 0.4f);
    EXPECT_FLOAT_EQ(pop.m_BeforeEndTime, 0.28f);
    // One long frame lands exactly on the peak: 0.28 of 0.4 s is 0.7 of the motion, the same share
    // as the popup's 0.175 of 0.25 s.
    world.Step(1, 0.28);
    EXPECT_NEAR(object.transform().localScale().x, 1.15f, 1e-3f);
    // 0.28 + 0.2 = 0.48 s overshoots the 0.4 s, so the scale must stop at 1 and not run on.
    world.Step(1, 0.2);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f);
    EXPECT_EQ(pop.m_State, AnimType::NO_ANIM);

    pop.PlayHide();  // duration 0: straight to its end, never a division by zero
    Frames(1);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.0f);
    EXPECT_FALSE(std::isnan(object.transform().localScale().y));

    // Switching off and on again restarts the show from the enable hook, without a call to
    // PlayShow here.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(pop.m_State, AnimType::SHOW);
}

TEST_F(ZebMotionTest, WithoutAManagerAMotionShowsAtItsStart) {
    auto& object = engine::GameObject::Create("Alone");
    object.SetActive(false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& slide = object.AddComponent<ZebHorizontalSlideAnimation>();
    object.SetActive(true);
    Frames(1);
    // There is no runner to play the motion, so its own start step has to; otherwise the panel
    // would never slide in.
    EXPECT_EQ(slide.m_State, AnimType::SHOW);
    Frames(10);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 0.0f);
}

}  // namespace
}  // namespace zeb_test
