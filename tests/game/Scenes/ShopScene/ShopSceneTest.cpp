// The shop: paid products are granted only after a successful payment, a bundle is granted once
// and then shows sold out in the shop and its offer popup, and the price texts.
#include "game/Scenes/ShopScene/ShopScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/Scenes/BeginnerBundlePopup/BeginnerBundlePopup.h"
#include "game/Scenes/ConfirmPopup/ConfirmPopup.h"
#include "game/Scenes/ShopScene/ShopPurchase.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/Purchases.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/MenuWorld.h"

namespace {

// A store that answers every purchase with one result and remembers what it was asked.
class ScriptedStore final : public IPurchaseService {
public:
    // The store keeps a reference to the caller's list, not a copy, so that list must outlive the
    // installed store.
    explicit ScriptedStore(PurchaseResult result, std::vector<int>& asked)
        : result_(result), asked_(asked) {}
    // The answer is given before this call returns, so a test can look at the result straight
    // after buying, without stepping any frames.
    void Purchase(const PurchaseRequest& request,
                  std::function<void(PurchaseResult)> done) override {
        // The request is noted before the answer and whatever the answer is, so cancelled and
        // failed payments are counted too.
        asked_.push_back(request.productId);
        done(result_);
    }

private:
    PurchaseResult result_;
    std::vector<int>& asked_;
};

class ShopSceneTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the store is reset while the
    // list it refers to still exists.
    ~ShopSceneTest() override { Purchases::Reset(); }

    // Each call puts a new store in place, but they all write to the same list, so requests add up
    // over a whole test even when the result changes halfway.
    void UseStore(PurchaseResult result) {
        Purchases::Install(std::make_unique<ScriptedStore>(result, asked));
    }
    // Buy dereferences this row without a check, so the id has to be one that the loaded sheet
    // contains.
    std::shared_ptr<const Data::Model::ShopProduct> Row(int id) {
        return menu.data.data().GetItemById<Data::Model::ShopProduct>(id);
    }
    // Buys and returns what was granted, or none when nothing was.
    std::optional<std::vector<Data::Model::RewardItem>> Buy(int id) {
        // This stays empty unless the grant callback runs, which keeps "nothing was granted" apart
        // from "granted, with an empty list". The lambda fills it by reference, so the callback
        // must run before ShopPurchase::Buy returns.
        std::optional<std::vector<Data::Model::RewardItem>> granted;
        ShopPurchase::Buy(*Row(id), [&](std::vector<Data::Model::RewardItem> items) {
            granted = std::move(items);
        });
        return granted;
    }
    // Looks in the saved list itself rather than asking ShopPurchase, so a purchase is checked by
    // what it left in the user's data.
    static bool Owns(int id) {
        const auto& owned = UserInfo::Instance().ownedShopProducts;
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }

    game_test::MenuWorld menu;
    std::vector<int> asked;
};

TEST_F(ShopSceneTest, OnlyASuccessfulPaymentGrants) {
    struct Case {
        PurchaseResult result;
        bool granted;
    };
    // Success comes last on purpose: it makes 8101 owned, and an owned bundle is refused before
    // the store is asked, so any case after it would never reach payment.
    for (const Case c :
         {Case{PurchaseResult::Cancelled, false}, Case{PurchaseResult::Failed, false},
          Case{PurchaseResult::Success, true}}) {
        UseStore(c.result);
        // Cash is read again for each case, so the check is on the change alone: 0 for a cancelled
        // or failed payment, 2000 for a paid one.
        const int cash = UserInfo::Instance().Cash();
        const auto granted = Buy(8101);
        EXPECT_EQ(granted.has_value(), c.granted) << PurchaseResultName(c.result);
        EXPECT_EQ(UserInfo::Instance().Cash(), cash + (c.granted ? 2000 : 0));
        EXPECT_EQ(Owns(8101), c.granted);
        EXPECT_EQ(UserInfo::Instance().IsOwnedBike(1004), c.granted);
    }
    // Three entries show that every case got as far as the store, so the two refusals come from
    // the payment result and not from an earlier check.
    EXPECT_EQ(asked, (std::vector<int>{8101, 8101, 8101}));
}

TEST_F(ShopSceneTest, ACashPackIsGrantedEveryTimeItIsPaidFor) {
    UseStore(PurchaseResult::Success);
    for (int i = 1; i <= 2; ++i) {
        const auto granted = Buy(8001);
        ASSERT_TRUE(granted);
        ASSERT_EQ(granted->size(), 1u);
        EXPECT_EQ((*granted)[0].ItemId, 1000);
        EXPECT_EQ((*granted)[0].Quantity, 5000);
        // The player starts with no cash, so the total is 5000 after the first pack and 10000
        // after the second.
        EXPECT_EQ(UserInfo::Instance().Cash(), 5000 * i);
    }
    // A cash pack never counts as owned, even after two payments; if it did, the second purchase
    // would have been refused.
    EXPECT_FALSE(ShopPurchase::IsOwned(*Row(8001)));
}

TEST_F(ShopSceneTest, ABundleIsGrantedOnceAndThenShowsSoldOut) {
    UseStore(PurchaseResult::Success);
    const auto first = Buy(8102);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[1].ItemId, DataManager::RemoveAdsID);
    EXPECT_TRUE(UserInfo::Instance().RemoveAds);
    EXPECT_FALSE(Buy(8102)) << "owned: refused before any payment";
    // Buy ran twice but the store was asked once, so the second call stopped at the ownership
    // check.
    EXPECT_EQ(asked, std::vector<int>{8102});
    // Still the cash of a single grant: the refused purchase added nothing.
    EXPECT_EQ(UserInfo::Instance().Cash(), 5000);
    // Granting directly a second time gives nothing either.
    EXPECT_TRUE(ShopPurchase::Grant(*Row(8102)).empty());

    // The menu is opened after the purchase, so the shop builds its tiles from a user who already
    // owns 8102.
    menu.Open();
    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnShop"));
    auto* shop = menu.Controller<ShopScene>(ScenePath::ShopScene);
    ASSERT_NE(shop, nullptr);
    int soldOut = 0;
    for (const auto& tile : shop->bundleGOs) {
        const bool masked = tile->soldOutMask->activeSelf();
        EXPECT_EQ(masked, tile->itemId == 8102) << tile->itemId;
        soldOut += masked ? 1 : 0;
    }
    // The loop alone would also pass with no tile for 8102 or no tiles at all; the count demands
    // exactly one masked tile.
    EXPECT_EQ(soldOut, 1);
    EXPECT_EQ(shop->focusSection, 0) << "bundles are left to buy";
}

TEST_F(ShopSceneTest, WithEveryBundleOwnedTheShopGoesToTheCashPacks) {
    // Ownership is written straight into the user's data, so neither the store nor a grant plays a
    // part here.
    UserInfo::Instance().ownedShopProducts = {8101, 8102, 8103};
    menu.Open();
    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnShop"));
    auto* shop = menu.Controller<ShopScene>(ScenePath::ShopScene);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->focusSection, 1);
    // The focused section is known as soon as the shop is open, but the scroll position is only
    // checked after these further frames have let it move.
    menu.Settle(60);
    EXPECT_GT(shop->mainScrollRect->horizontalNormalizedPosition(), 0.5f)
        << "moved on to the cash packs";
}

// No scripted store is installed, so the grant after Yes comes through the purchase service that
// the test world starts with.
TEST_F(ShopSceneTest, TheShopBuysThroughTheConfirmPopup) {
    menu.Open();
    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnShop"));
    menu.Settle(60);
    auto* shop = menu.Controller<ShopScene>(ScenePath::ShopScene);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->cashPackContainer->transform().childCount(), 1) << "one cash pack built";
    // The beginner bundle's tile, then No: nothing granted.
    shop->bundleGOs[0]->OnBuyItem();
    menu.Settle();
    EXPECT_EQ(menu.TopPopup(), ConfirmPopup::kSceneName);
    ASSERT_TRUE(menu.Press(ConfirmPopup::kSceneName, "BtnNo"));
    EXPECT_FALSE(Owns(8101));
    EXPECT_EQ(UserInfo::Instance().Cash(), 0);
    // Again, then Yes.
    shop->bundleGOs[0]->OnBuyItem();
    menu.Settle();
    ASSERT_TRUE(menu.Press(ConfirmPopup::kSceneName, "BtnYes"));
    EXPECT_TRUE(Owns(8101));
    EXPECT_EQ(UserInfo::Instance().Cash(), 2000);
    // The same tile turns sold out while the shop stays open, so the purchase has to refresh it
    // without a rebuild of the scene.
    EXPECT_TRUE(shop->bundleGOs[0]->soldOutMask->activeSelf());
}

TEST_F(ShopSceneTest, TheBeginnerOfferShowsSoldOutOnceOwnedAndDelaysItself) {
    UseStore(PurchaseResult::Success);
    ASSERT_TRUE(Buy(8101));
    menu.Open();
    // Taken before the popup opens, to give the lower bound for the stored time. If this reads
    // 1000 and the clock reads 1001 after settling, the stored value must lie between 1600 and
    // 1601.
    const int before = TimeUtils::CurrentUtcTimeInSecond();
    menu.navigation->PopUp(ScenePath::BeginnerBundlePopup);
    menu.Settle();
    auto* popup = menu.Controller<BeginnerBundlePopup>(ScenePath::BeginnerBundlePopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->shopProductItem->soldOutMask->activeSelf());
    // Ten minutes from the moment it showed (somewhere in the settled second).
    const int until = UserInfo::Instance().adInterInfo.lastShowBundlePopup;
    EXPECT_GE(until, before + 600);
    EXPECT_LE(until, TimeUtils::CurrentUtcTimeInSecond() + 600);
    const int cash = UserInfo::Instance().Cash();
    popup->shopProductItem->OnBuyItem();
    EXPECT_EQ(UserInfo::Instance().Cash(), cash) << "not granted twice";
}

TEST_F(ShopSceneTest, AFreeProductNeedsNoPaymentAndAFullDiscountShowsNoEarlierPrice) {
    // With a store that fails every payment, a grant can only mean that payment was skipped; the
    // empty list of requests confirms it.
    UseStore(PurchaseResult::Failed);
    EXPECT_TRUE(Buy(8103));
    EXPECT_TRUE(asked.empty());
    struct Case {
        int price;
        int discount;
        const char* before;
    };
    // The earlier price is the price divided by the part still paid: 3 / 0.75 gives $4, and 1 /
    // 0.9 gives $1.11. At 100 that would divide by zero, and 0, 150 and -5 are no real discounts,
    // so all of these give an empty text.
    for (const Case c : {Case{3, 25, "$4"}, Case{3, 0, ""}, Case{1, 10, "$1.11"}, Case{0, 100, ""},
                         Case{5, 150, ""}, Case{5, -5, ""}}) {
        EXPECT_EQ(ShopPurchase::PreDiscountText(c.price, c.discount), c.before)
            << c.price << " at " << c.discount;
    }
    EXPECT_EQ(ShopPurchase::PriceText(3), "$3");
    EXPECT_EQ(ShopPurchase::DiscountText(25), "25% OFF");
}

}  // namespace
