// The reward popup opened through the game-flow service: its texts (the defaults for empty
// ones), one line per item with the amount shown only above one, the callback once per close,
// and an empty list that never shows.
#include "game/Scenes/RewardPopup/RewardPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/Scenes/RewardPopup/RewardItemView.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/GameServiceLink.h"
#include "game/support/RaceEndWorld.h"

namespace {

using Data::Model::RewardItem;

RewardItem Item(int id, int quantity) {
    RewardItem item;
    item.ItemId = id;
    item.Quantity = quantity;
    return item;
}

class RewardPopupTest : public ::testing::Test {
protected:
    // The cast gives null when the controller is missing or of another type, so the tests confirm
    // that the popup is current before they use the result.
    RewardPopup* Popup() const {
        return dynamic_cast<RewardPopup*>(w.nav->GetController(RewardPopup::kSceneName));
    }
    // Gives the item lines in the order they stand in the container, with a null entry for a child
    // that has no RewardItemView. It reads through Popup() directly, so the popup must be open.
    std::vector<const RewardItemView*> Lines() const {
        std::vector<const RewardItemView*> lines;
        const engine::Transform& list = *Popup()->rewardContainer;
        for (int i = 0; i < list.childCount(); ++i) {
            lines.push_back(list.GetChild(i).gameObject().GetComponent<RewardItemView>());
        }
        return lines;
    }

    game_test::RaceEndWorld w;
};

TEST_F(RewardPopupTest, TextsLinesAndAmounts) {
    struct Case {
        std::string title, desc, button;
        std::string shownTitle, shownDesc, shownButton;
    };
    // The second case runs on the same popup after the first has left the default texts in its
    // labels, so its own texts must replace them.
    const std::vector<Case> cases = {
        {"", "", "", "CONGRATULATION !", "You have received !", "NEXT"},
        {"GIFT", "For you", "OK", "GIFT", "For you", "OK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownTitle);
        // The two items cover both forms of a line: 1500 of item 1000 is shown as "+1,500", while
        // a single item 1001 hides its amount label. No callback is passed, so closing must also
        // work without one.
        GameService::Instance().ShowRewards({Item(1000, 1500), Item(1001, 1)}, nullptr, c.title,
                                            c.desc, c.button);
        w.world.Step(10);
        ASSERT_TRUE(w.nav->IsCurrentPopup(RewardPopup::kSceneName));
        RewardPopup& popup = *Popup();
        EXPECT_EQ(popup.title->text(), c.shownTitle);
        EXPECT_EQ(popup.desc->text(), c.shownDesc);
        EXPECT_EQ(popup.nameBtn->text(), c.shownButton);
        const auto lines = Lines();
        // Two lines on the second pass as well: if the old ones were kept, there would be four.
        ASSERT_EQ(lines.size(), 2u) << "rebuilt on every open";
        EXPECT_EQ(lines[0]->item()->ItemId, 1000);
        EXPECT_EQ(lines[0]->typeLabel->text(), "Cash");
        EXPECT_TRUE(lines[0]->rewardAmountLabel->gameObject().activeSelf());
        EXPECT_EQ(lines[0]->rewardAmountLabel->text(), "+1,500");
        EXPECT_EQ(lines[1]->typeLabel->text(), "Bike");
        EXPECT_FALSE(lines[1]->rewardAmountLabel->gameObject().activeSelf());
        popup.OnClose();
        w.world.Step(10);
        EXPECT_FALSE(w.nav->IsSceneActive(RewardPopup::kSceneName));
    }
}

TEST_F(RewardPopupTest, TheCallbackRunsOncePerCloseAndAnEmptyListNeverShows) {
    int done = 0;
    GameService::Instance().ShowRewards(
        {Item(1000, 10)}, [&] { ++done; }, "", "", "");
    w.world.Step(10);
    ASSERT_TRUE(w.nav->IsCurrentPopup(RewardPopup::kSceneName));
    // Opening the popup must not run the callback; it belongs to the close.
    EXPECT_EQ(done, 0);
    Popup()->OnClose();
    // No frame runs between the two calls, so the popup is still there for the second one and must
    // itself remember that it has already reported its close.
    Popup()->OnClose();  // a second press while it closes
    w.world.Step(10);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(w.nav->IsSceneActive(RewardPopup::kSceneName));

    // With nothing to show, the callback still runs and takes the count from 1 to 2, so a flow
    // that waits for the rewards to be closed carries on. No popup opens and the home screen stays
    // alone on the stack.
    GameService::Instance().ShowRewards(
        {}, [&] { ++done; }, "", "", "");
    w.world.Step(10);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(w.nav->IsSceneActive(RewardPopup::kSceneName));
    EXPECT_EQ(w.nav->CurrentStack(), (std::vector<std::string>{ScenePath::HomeScene}));
}

TEST_F(RewardPopupTest, TheProfilesGrantsShowThroughTheService) {
    // The data world records the profile's grants; without its hook they reach the popup.
    GameServiceLink::SetShowRewardsHook({});
    // Only the items are passed along this route, so the title checked below is the default one.
    GameServiceLink::ShowRewards({Item(1000, 250)});
    w.world.Step(10);
    ASSERT_TRUE(w.nav->IsCurrentPopup(RewardPopup::kSceneName));
    EXPECT_EQ(Popup()->title->text(), "CONGRATULATION !");
    EXPECT_EQ(Lines().size(), 1u);
}

}  // namespace
