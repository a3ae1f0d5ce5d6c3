/*
 * Checks a resource counter's label and icon against an amount supplied through the static hooks
 * of UIResourceSource. SetCash changes the amount and posts a notification that carries only the
 * id, so the counter has to read the new value back through the hook. The tests cover being
 * disabled, other ids, a missing hook and the animated count.
 */
#include "game/Scripts/Common/UIResource.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/UIResourceSource.h"
#include "support/TestWorld.h"

namespace {

class UIResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both hooks are static and this one captures the fixture, so TearDown must clear them
        // before the fixture goes.
        UIResourceSource::Cash = [this] { return cash; };
        UIResourceSource::ResourceIcon = [](int id) -> std::optional<std::string> {
            if (id == 1000) {
                return std::string("Icons/Cash");
            }
            return std::nullopt;
        };
    }
    void TearDown() override {
        UIResourceSource::Cash = nullptr;
        UIResourceSource::ResourceIcon = nullptr;
    }
    UIResource& MakeCounter(bool spriteTag) {
        auto& object = engine::GameObject::Create("Cash");
        // The fields are wired while the object is inactive; activating it fills the label at
        // once, which is why tests read the label without a step.
        object.SetActive(false);
        label = &object.AddComponent<engine::Text>();
        icon = &object.AddComponent<engine::Image>();
        auto& counter = object.AddComponent<UIResource>();
        counter.numLb = label;
        counter.icon = icon;
        counter.isUseSpriteAsset = spriteTag;
        object.SetActive(true);
        return counter;
    }
    void SetCash(int amount) {
        // The amount changes before the post, since listeners read it while the post runs.
        cash = amount;
        NotificationCenter::Instance().Post(NT::UpdateResource, NotificationData{{"id", 1000}});
    }

    testing_support::TestWorld world;
    int cash = 0;
    engine::Text* label = nullptr;
    engine::Image* icon = nullptr;
};

TEST_F(UIResourceTest, FollowsTheCashWhileEnabled) {
    UIResource& counter = MakeCounter(true);
    EXPECT_EQ(label->text(), "0 <sprite=0>");
    EXPECT_EQ(icon->sprite(), "Icons/Cash");
    EXPECT_TRUE(counter.firstLoad);

    SetCash(12345);
    EXPECT_EQ(label->text(), "12,345 <sprite=0>");

    counter.SetEnabled(false);
    SetCash(7);
    EXPECT_EQ(label->text(), "12,345 <sprite=0>");  // keeps its last amount
    // Enabling reads the amount again, so the change missed while disabled shows without a new
    // post.
    counter.SetEnabled(true);
    EXPECT_EQ(label->text(), "7 <sprite=0>");
}

TEST_F(UIResourceTest, IgnoresOtherResourcesAndKeepsPreValue) {
    UIResource& counter = MakeCounter(false);
    cash = 1500000;
    NotificationCenter::Instance().Post(NT::UpdateResource, NotificationData{{"id", 7}});
    // The cash has already changed, yet the label stays at 0 because the post named id 7 and not
    // 1000.
    EXPECT_EQ(label->text(), "0");
    NotificationCenter::Instance().Post(NT::UpdateResource,
                                        NotificationData{{"id", 1000}, {"pre_value", 20}});
    EXPECT_EQ(label->text(), "1,500,000");
    EXPECT_EQ(counter.pre_value, 20);
}

TEST_F(UIResourceTest, WithoutAProfileCashReadsZero) {
    UIResourceSource::Cash = nullptr;
    MakeCounter(false);
    EXPECT_EQ(label->text(), "0");
}

}  // namespace

namespace {

TEST_F(UIResourceTest, TheAnimatedCounterCountsToTheNewAmountWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    cash = 1000;
    UIResource& counter = MakeCounter(false);
    // Set after the first fill, so the 1,000 is in place before any counting starts.
    counter.isAnim = true;
    EXPECT_EQ(label->text(), "1,000");
    world.Step();
    SetCash(2500);
    world.Step(1, 0.25);  // a third of the count, at the top of the pop
    // 0.25 s of a 0.75 s count: 1000 + 1500 / 3 = 1500. The running number has no thousands
    // separator; the final one does.
    EXPECT_EQ(label->text(), "1500");
    EXPECT_NEAR(counter.transform().localScale().x, 1.5f, 1e-3f);
    world.Step(2, 0.375);
    EXPECT_EQ(label->text(), "2,500");
    EXPECT_NEAR(counter.transform().localScale().x, 1.0f, 1e-4f);
    // This fixture's TearDown clears only the hooks, so the global time scale is restored here.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
