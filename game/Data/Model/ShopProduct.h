#pragma once
// A product of the shop: a cash pack or a bundle of cash, an item and the remove-ads flag.
#include "game/Data/Model/BaseItem.h"
#include "game/Data/Model/ProductType.h"

namespace Data::Model {

class ShopProduct : public BaseItem {
public:
    AssetPath CashIcon;
    ProductType Type = ProductType::Consumable;
    int ItemReward = 0;  // id of a row granted, 0 for none
    int ItemAmount = 0;
    int CashReward = 0;
    int Price = 0;  // displayed price in whole currency units
    int DiscountPercent = 0;
    bool RemoveAds = false;
    bool IsEnable = false;  // carried, read by no code
};

}  // namespace Data::Model
