/*
 * Sells shop products: checks ownership, takes the payment, grants the contents and saves. Buy is
 * the entry point and runs Grant, the save and the caller's callback in that order, at once for a
 * free product or after a successful payment. Ownership lives in the UserInfo profile, while a set
 * of product ids shared by all callers marks the payments still waiting for an answer. The text
 * functions only format and change nothing.
 */
#include "game/Scenes/ShopScene/ShopPurchase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "game/Scenes/TopScene/TopScene.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/Purchases.h"
#include "game/Scripts/User/UserInfo.h"

namespace ShopPurchase {
namespace {

using Data::Model::ProductType;
using Data::Model::RewardItem;
using Data::Model::ShopProduct;

bool Owns(int productId) {
    const std::vector<int>& owned = UserInfo::Instance().ownedShopProducts;
    return std::find(owned.begin(), owned.end(), productId) != owned.end();
}

void SaveProfile() {
    using Persistence = GameSDK::Singleton::PersistentSingleton<DataPersistenceManager>;
    // Without a persistence manager the grant stays in the profile in memory and nothing is
    // written.
    if (DataPersistenceManager* persistence = Persistence::TryGetInstance()) {
        persistence->SaveData();
    }
}

// Products whose payment question is open.
std::set<int>& Pending() {
    static std::set<int> pending;
    return pending;
}

}  // namespace

bool IsOwned(const ShopProduct& product) {
    // A product that removes ads also counts as owned once ads are off, whichever product turned
    // them off and whatever else it contains.
    return Owns(product.id()) || (product.RemoveAds && UserInfo::Instance().RemoveAds);
}

std::vector<RewardItem> Grant(const ShopProduct& product) {
    UserInfo& profile = UserInfo::Instance();
    std::vector<RewardItem> granted;
    // Only non-consumables are recorded as owned and refused a second time; other types can be
    // granted repeatedly.
    if (product.Type == ProductType::NonConsumable) {
        if (Owns(product.id())) {
            engine::Log::Warning("Bundle " + std::to_string(product.id()) +
                                 " is owned already: nothing granted");
            return granted;
        }
        profile.ownedShopProducts.push_back(product.id());
    }
    const auto grant = [&](int itemId, int quantity) {
        RewardItem item;
        item.ItemId = itemId;
        item.Quantity = quantity;
        profile.AddRewardItem(item);
        granted.push_back(item);
    };
    if (product.CashReward > 0) {
        const DataManager* data = DataManager::Instance();
        grant(data ? data->CashID : 0, product.CashReward);
    }
    if (product.ItemReward > 0) {
        grant(product.ItemReward, product.ItemAmount);
    }
    // Goes through its own setter instead of AddRewardItem. The item made here is only added to
    // the returned list, so that the caller can show it.
    if (product.RemoveAds && !profile.RemoveAds) {
        profile.SetRemoveAds(true);
        RewardItem shown;
        shown.ItemId = DataManager::RemoveAdsID;
        shown.Quantity = 1;
        granted.push_back(shown);
    }
    return granted;
}

void Buy(const ShopProduct& product, std::function<void(std::vector<RewardItem>)> onGranted) {
    if (IsOwned(product)) {
        if (TopScene* top = TopScene::Instance()) {
            top->Notify(kAlreadyOwned);
        }
        return;
    }
    // Copied because the answer to the payment may come after the caller's product is gone; the
    // callbacks share this copy.
    const auto row = std::make_shared<const ShopProduct>(product);
    const auto finish = [row, onGranted = std::move(onGranted)] {
        std::vector<RewardItem> granted = Grant(*row);
        // Saved before the callback, so the purchase is handed to storage before any popup or
        // reward display reacts.
        SaveProfile();
        if (onGranted) {
            onGranted(std::move(granted));
        }
    };
    if (product.Price <= 0) {
        finish();
        return;
    }
    // insert reports false when the id is already waiting, so a second press during an open
    // payment is dropped without a message. The id goes in before the request, since the answer
    // may arrive during the call.
    if (!Pending().insert(product.id()).second) {
        return;
    }
    PurchaseRequest request;
    request.productId = product.id();
    request.name = product.Name();
    request.price = product.Price;
    Purchases::Service().Purchase(request, [row, finish](PurchaseResult result) {
        // Removed first and for every result, otherwise a cancelled or failed payment would block
        // later attempts at this product.
        Pending().erase(row->id());
        if (result != PurchaseResult::Success) {
            if (TopScene* top = TopScene::Instance()) {
                top->Notify(result == PurchaseResult::Cancelled ? "Purchase cancelled"
                                                                : "Purchase failed");
            }
            return;
        }
        // Bought meanwhile elsewhere (the other popup): nothing is granted twice.
        if (IsOwned(*row) && row->Type == ProductType::NonConsumable) {
            return;
        }
        finish();
    });
}

std::string PriceText(int price) {
    return "$" + std::to_string(price);
}

std::string PreDiscountText(int price, int discountPercent) {
    if (discountPercent <= 0) {
        return {};
    }
    // At 100 the division below would be by zero, and above it the result would turn negative.
    if (discountPercent >= 100) {
        engine::Log::Warning("A discount of " + std::to_string(discountPercent) +
                             "% has no price before it; none shown");
        return {};
    }
    // Reverses the discount: 15 at 25 percent off gives 15 * 100 / 75 = 20. The 100.0 makes this
    // floating-point arithmetic, so cents are not cut off.
    const double before = static_cast<double>(price) * 100.0 / (100.0 - discountPercent);
    const double rounded = std::round(before * 100.0) / 100.0;
    char text[32];
    // Whole amounts are shown without decimals, as in "$20"; 10 at 30 percent off rounds to 14.29
    // and is shown as "$14.29".
    if (rounded == std::floor(rounded)) {
        std::snprintf(text, sizeof text, "$%.0f", rounded);
    } else {
        std::snprintf(text, sizeof text, "$%.2f", rounded);
    }
    return text;
}

std::string DiscountText(int discountPercent) {
    return std::to_string(discountPercent) + "% OFF";
}

}  // namespace ShopPurchase
