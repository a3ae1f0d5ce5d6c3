/*
 * Checks that a UIBadge follows the count of its type on the shared NotificationCenter and shows
 * it as a number or as a dot. Each test builds a small badge object, posts counts and reads which
 * parts are active. Since the bus outlives the tests, counts posted in one would be seen by badges
 * of the next unless they are set back to 0.
 */
#include "game/Scripts/Common/UIBadge.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "support/TestWorld.h"

namespace {

// A badge object with a background image, a count label and a dot, as a menu places it.
struct BadgeObject {
    engine::GameObject& object = engine::GameObject::Create("Badge");
    engine::GameObject& background = engine::GameObject::Create("Background");
    engine::GameObject& label = engine::GameObject::Create("Count");
    engine::GameObject& dot = engine::GameObject::Create("Dot");
    UIBadge* badge = nullptr;

    BadgeObject(BadgeType type, bool number) {
        // The object stays inactive while it is put together, so that the badge first becomes
        // active with its type, mode and dot already set.
        object.SetActive(false);
        for (engine::GameObject* child : {&background, &label, &dot}) {
            child->transform().SetParent(&object.transform(), false);
        }
        background.AddComponent<engine::Image>();
        label.AddComponent<engine::Text>();
        // Only the dot is assigned below. The badge has to find the label and the background among
        // its children itself, which the first test checks.
        badge = &object.AddComponent<UIBadge>();
        badge->type = type;
        badge->isNumbNotify = number;
        badge->redNotice = &dot;
        object.SetActive(true);
    }
    std::string text() const { return label.GetComponent<engine::Text>()->plainText(); }
};

class UIBadgeTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The bus lives for the run: leave its counts as they were.
        NotificationCenter::Instance().PostBadge(BadgeType::Talent, 0);
        NotificationCenter::Instance().PostBadge(BadgeType::Idle, 0);
    }
    testing_support::TestWorld world;
};

TEST_F(UIBadgeTest, ANumberBadgeShowsItsCountAndHidesAtZero) {
    BadgeObject view(BadgeType::Talent, true);
    EXPECT_TRUE(view.badge->isHidden());
    EXPECT_FALSE(view.label.activeSelf());
    EXPECT_EQ(view.badge->numLb.get(), view.label.GetComponent<engine::Text>());
    EXPECT_EQ(view.badge->badgeBgSprite.get(), view.background.GetComponent<engine::Image>());

    NotificationCenter::Instance().PostBadge(BadgeType::Talent, 3);
    EXPECT_FALSE(view.badge->isHidden());
    EXPECT_TRUE(view.label.activeSelf());
    EXPECT_TRUE(view.background.activeSelf());
    EXPECT_FALSE(view.dot.activeSelf());  // a number badge keeps its dot off
    EXPECT_EQ(view.text(), "3");

    // Only 0 hides the badge; a negative count is shown with its sign.
    NotificationCenter::Instance().PostBadge(BadgeType::Talent, -2);
    EXPECT_EQ(view.text(), "-2");
    NotificationCenter::Instance().PostBadge(BadgeType::Talent, 0);
    EXPECT_TRUE(view.badge->isHidden());
    EXPECT_FALSE(view.background.activeSelf());
}

TEST_F(UIBadgeTest, ADotBadgeShowsItsDotAndFollowsWhileDisabled) {
    NotificationCenter::Instance().PostBadge(BadgeType::Idle, 5);
    BadgeObject view(BadgeType::Idle, false);
    // Enabled after the count was posted: it reads the stored count.
    EXPECT_FALSE(view.badge->isHidden());
    EXPECT_TRUE(view.dot.activeSelf());

    // Disabling the component must not end its subscription, or the badge would still show the old
    // 5 when it is enabled again.
    view.badge->SetEnabled(false);
    NotificationCenter::Instance().PostBadge(BadgeType::Idle, 0);
    EXPECT_TRUE(view.badge->isHidden());

    engine::DestroyImmediate(view.object);
    // The destroyed badge must no longer be reached through the bus. The 1 stored here is cleared
    // by TearDown.
    EXPECT_NO_THROW(NotificationCenter::Instance().PostBadge(BadgeType::Idle, 1));
}

TEST_F(UIBadgeTest, ABadgeOfNoKindStaysHidden) {
    BadgeObject view(BadgeType::None, true);
    // A count is stored for None as well, but a badge of that type must ignore it.
    NotificationCenter::Instance().PostBadge(BadgeType::None, 4);
    EXPECT_TRUE(view.badge->isHidden());
    // TearDown resets only Talent and Idle, so this test clears its own count.
    NotificationCenter::Instance().PostBadge(BadgeType::None, 0);
}

}  // namespace
