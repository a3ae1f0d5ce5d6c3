/*
 * Presses, holds and releases a real button through the event system and steps the world by hand,
 * then reads back what the button did: its scale, the times of its clicks, its image's material
 * and the colour of a child tweener. The fixture builds one button in the middle of the canvas, so
 * a pointer event at centre hits it. Two tests stop the time scale, which is global, and TearDown
 * puts it back for whatever runs next.
 */
#include "game/Scripts/Common/UIButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Common/ButtonChildColorTweener.h"
#include "support/UiWorld.h"

namespace {

class UIButtonTest : public testing_support::UiWorld {
protected:
    void SetUp() override {
        events = &MakeEventSystem();
        engine::Canvas& canvas = MakeCanvas();
        engine::RectTransform& rect = MakeRect("Play", canvas, {});
        // The object stays inactive while its image and button are added, so the button wakes with
        // the image already beside it.
        rect.gameObject().SetActive(false);
        image = &rect.gameObject().AddComponent<engine::Image>();
        button = &rect.gameObject().AddComponent<UIButton>();
        rect.gameObject().SetActive(true);
        world.Step();
    }
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }
    const engine::Vector2 centre{640.0f, 360.0f};
    engine::EventSystem* events = nullptr;
    engine::Image* image = nullptr;
    UIButton* button = nullptr;
};

TEST_F(UIButtonTest, APressedButtonGrowsWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    events->PointerDown(centre);
    // With the time scale at zero, scaled time stands still, so the growth to 1.1 can only come
    // from unscaled time.
    world.Step(3, 0.05);  // 0.1 s of real time, and one frame more
    EXPECT_NEAR(button->transform().localScale().x, 1.1f, 1e-4f);
    events->PointerUp(centre);
    world.Step(3, 0.05);
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(UIButtonTest, HoldingRepeatsTheClickFasterAndFaster) {
    button->isPress = true;
    std::vector<float> clicks;
    button->onClick.AddListener([&] { clicks.push_back(engine::Time::fixedTime()); });
    const float start = engine::Time::fixedTime();
    events->PointerDown(centre);
    world.Step(75, 0.02);  // 1.5 s of physics steps
    ASSERT_GE(clicks.size(), 3u);
    // The tolerance is one physics step of 0.02 s plus rounding, because a click can only fall on
    // a step.
    EXPECT_NEAR(clicks[0] - start, 0.1f, 0.021f);
    std::vector<float> gaps;
    for (std::size_t i = 1; i < clicks.size(); ++i) {
        gaps.push_back(clicks[i] - clicks[i - 1]);
    }
    EXPECT_NEAR(gaps.front(), 0.1f, 0.021f);
    EXPECT_NEAR(gaps.back(), 0.025f, 0.021f);  // past one second
    // Proves that the loop below met at least one gap in its window; without it the test would
    // pass with nothing checked.
    bool sawHalf = false;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        // Gap i ends at click i + 1, so that click's time says how long the button had been held.
        const float heldAt = clicks[i + 1] - start;
        if (heldAt > 0.62f && heldAt < 0.95f) {
            EXPECT_NEAR(gaps[i], 0.05f, 0.021f) << heldAt;
            sawHalf = true;
        }
    }
    EXPECT_TRUE(sawHalf);

    const std::size_t held = clicks.size();
    events->PointerUp(centre);  // the ordinary click on release comes on top
    EXPECT_EQ(clicks.size(), held + 1);
    world.Step(5, 0.02);
    EXPECT_FLOAT_EQ(button->holdTime, 0.0f);
    EXPECT_FLOAT_EQ(button->elapsedTime, 0.0f);
    EXPECT_EQ(clicks.size(), held + 1);
}

TEST_F(UIButtonTest, AGreyButtonShowsTheGreyMaterialWhileNotInteractable) {
    button->isGray = true;
    button->SetInteractable(false);
    world.Step(2, 0.02);
    EXPECT_EQ(image->material(), "Materials/UIGrayBtn");
    button->SetInteractable(true);
    world.Step(1, 0.02);
    EXPECT_EQ(image->material(), "");
}

TEST_F(UIButtonTest, ChildTweenersFadeToTheirStateColour) {
    engine::RectTransform& label = MakeRect("Label", *button, {});
    auto& graphic = label.gameObject().AddComponent<engine::Image>();
    auto& tweener = label.gameObject().AddComponent<ButtonChildColorTweener>();
    tweener.m_TargetGraphic = &graphic;
    tweener.m_Colors.pressedColor = {1.0f, 0.0f, 0.0f, 1.0f};
    tweener.m_Colors.colorMultiplier = 0.5f;
    tweener.m_Colors.fadeDuration = 0.2f;
    button->tweenColorObjects.emplace_back(label.gameObject());
    engine::Time::SetTimeScale(0.0f);

    events->PointerDown(centre);
    world.Step(2, 0.05);
    // Green runs from 1 to 0; three quarters of the way leaves 0.25.
    EXPECT_NEAR(graphic.color().g, 0.25f, 0.02f);  // half the time, eased: 3/4 of the way
    world.Step(3, 0.05);
    // The target is the pressed colour times the multiplier, alpha included: (1, 0, 0, 1) * 0.5
    // gives (0.5, 0, 0, 0.5).
    EXPECT_NEAR(graphic.color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(graphic.color().g, 0.0f, 1e-4f);
    EXPECT_NEAR(graphic.color().a, 0.5f, 1e-4f);

    // The instant form sets the colour with no step between. Blue reaches 1.0, not 0.5, so the
    // multiplier is not applied to a colour passed in directly.
    tweener.StartColorTween({0.0f, 0.0f, 1.0f, 1.0f}, true);
    EXPECT_FLOAT_EQ(graphic.color().b, 1.0f);
    EXPECT_FLOAT_EQ(graphic.color().r, 0.0f);
}

}  // namespace
