#pragma once
// Buying a shop product, shared by the shop and the two offer popups: a product already owned is
// refused with a toast, a priced one is paid for through the store (Purchases) and granted only
// when the payment succeeded, a bundle is owned once. Also the tile's price texts.
#include <functional>
#include <string>
#include <vector>

#include "game/Data/Model/RewardItem.h"
#include "game/Data/Model/ShopProduct.h"

namespace ShopPurchase {

inline constexpr const char* kAlreadyOwned = "You already own this item";

// The bundle's id is owned, or it removes ads and ads are already removed.
bool IsOwned(const Data::Model::ShopProduct& product);
// Grants the product to the profile and lists what it gave (the remove-ads pseudo item for
// display only). A bundle already owned grants nothing.
std::vector<Data::Model::RewardItem> Grant(const Data::Model::ShopProduct& product);
// Refuses an owned product, pays for a priced one, then grants it and saves the profile;
// onGranted runs only after a grant. A second request for a product whose payment is still
// open is ignored.
void Buy(const Data::Model::ShopProduct& product,
         std::function<void(std::vector<Data::Model::RewardItem>)> onGranted);

// "$3".
std::string PriceText(int price);
// The price before the discount ("$4" for 3 at 25 %); empty when there is no discount, or when
// it is 100 % or more (no price before it can be worked out).
std::string PreDiscountText(int price, int discountPercent);
// "25% OFF".
std::string DiscountText(int discountPercent);

}  // namespace ShopPurchase
