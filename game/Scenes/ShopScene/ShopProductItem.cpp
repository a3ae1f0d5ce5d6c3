/*
 * Shows one shop row on a tile and passes buy presses to whoever bound it. Init stores the row and
 * the callback and draws the tile; ReloadUI can then be called again whenever ownership may have
 * changed. The tile grants and charges nothing itself: it asks ShopPurchase for the price texts
 * and the owned state, and leaves buying to the callback.
 */
#include "game/Scenes/ShopScene/ShopProductItem.h"

#include <string>
#include <utility>
#include "engine/core/Instantiate.h"

#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scenes/ShopScene/ShopPurchase.h"

namespace {

// "N0": thousands grouped with commas.
std::string Grouped(int value) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in
    // int.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // Works from the right, so the positions still to come are not shifted by the commas already
    // inserted. For 1234567 the commas go in at 4 and then at 1, giving "1,234,567"; for 123 the
    // start is 0 and the loop does not run.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

// Attaches the button once, separately from Init, so binding another row does not add a second
// listener. A press before Init is ignored by OnBuyItem.
void ShopProductItem::Awake() {
    const engine::Ref<ShopProductItem> self(*this);
    if (UIButton* button = buyButton.get()) {
        button->onClick.AddListener([self] {
            if (ShopProductItem* tile = self.get()) {
                tile->OnBuyItem();
            }
        });
    }
}

void ShopProductItem::Init(std::shared_ptr<const Data::Model::ShopProduct> data,
                           std::function<void(const Data::Model::ShopProduct&)> callback) {
    // The tile shares ownership of the row, which keeps it alive for later reloads and presses.
    _data = std::move(data);
    buyCallback = std::move(callback);
    ReloadUI();
}

void ShopProductItem::ReloadUI() {
    if (!_data) {
        return;
    }
    const Data::Model::ShopProduct& row = *_data;
    if (engine::Text* label = nameLabel.get()) {
        label->SetText(row.Name());
    }
    // A row without cash leaves this label untouched; on a tile fresh from Build it is empty.
    if (row.CashReward > 0) {
        if (engine::Text* label = cashRewardLabel.get()) {
            label->SetText(Grouped(row.CashReward));
        }
    }
    // An empty text means there is no discount to show, and this one result hides or shows both
    // the old price and the discount label. With a price of 15 and 25 percent off, they read "$20"
    // and "25% OFF".
    const std::string before = ShopPurchase::PreDiscountText(row.Price, row.DiscountPercent);
    if (engine::Text* label = fakePriceLabel.get()) {
        label->gameObject().SetActive(!before.empty());
        label->SetText(before);
    }
    if (engine::Text* label = discountLabel.get()) {
        label->gameObject().SetActive(!before.empty());
        if (!before.empty()) {
            label->SetText(ShopPurchase::DiscountText(row.DiscountPercent));
        }
    }
    if (engine::Text* label = priceLabel.get()) {
        label->SetText(ShopPurchase::PriceText(row.Price));
    }
    // Ownership is asked for on every reload, so the mask can go on or off without a new Init.
    ToggleSoldOutMask(ShopPurchase::IsOwned(row));
}

void ShopProductItem::ToggleSoldOutMask(bool isShow) {
    if (engine::GameObject* mask = soldOutMask.get()) {
        mask->SetActive(isShow);
    }
}

void ShopProductItem::OnBuyItem() {
    // Both are needed: calling an empty std::function throws, and the row is dereferenced for the
    // call.
    if (buyCallback && _data) {
        buyCallback(*_data);
    }
}

// Covers the widget references only; the row and the callback are not scene objects and stay as
// they are.
void ShopProductItem::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    soldOutMask = remap.Remap(soldOutMask);
    cashRewardLabel = remap.Remap(cashRewardLabel);
    nameLabel = remap.Remap(nameLabel);
    priceLabel = remap.Remap(priceLabel);
    fakePriceLabel = remap.Remap(fakePriceLabel);
    discountLabel = remap.Remap(discountLabel);
    buyButton = remap.Remap(buyButton);
}

ShopProductItem& ShopProductItem::Build(engine::GameObject& parent, const std::string& name,
                                        int itemId) {
    engine::GameObject& plate =
        ScreenLayout::Panel(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    auto& tile = plate.AddComponent<ShopProductItem>();
    // Only the id is stored here. The row itself arrives later through Init, so the texts are
    // created empty.
    tile.itemId = itemId;
    tile.nameLabel = ScreenLayout::Label(plate, "Name", "", {0.0f, 0.8f}, {1.0f, 0.97f}, 24);
    tile.cashRewardLabel = ScreenLayout::Label(plate, "Cash", "", {0.0f, 0.55f}, {1.0f, 0.78f}, 34);
    tile.cashRewardLabel->SetColor(ScreenLayout::kAccentColor);
    tile.discountLabel =
        ScreenLayout::Label(plate, "Discount", "", {0.0f, 0.44f}, {0.5f, 0.55f}, 18);
    tile.fakePriceLabel =
        ScreenLayout::Label(plate, "FakePrice", "", {0.5f, 0.44f}, {1.0f, 0.55f}, 18);
    UIButton& buy = ScreenLayout::Button(plate, "BtnBuy", "", {0.1f, 0.06f}, {0.9f, 0.36f},
                                         ScreenLayout::kAccentColor, 28);
    tile.buyButton = buy;
    // The price is written on the buy button's own caption, which is why the button is created
    // without text.
    tile.priceLabel = ScreenLayout::CaptionOf(buy.gameObject());
    engine::GameObject& mask = ScreenLayout::Panel(plate, "SoldOut", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                   engine::Color{0.0f, 0.0f, 0.0f, 0.7f})
                                   .gameObject();
    ScreenLayout::Label(mask, "Label", "SOLD OUT", {0.0f, 0.0f}, {1.0f, 1.0f}, 34)
        .SetFontStyle(engine::FontStyle::Bold);
    // Hidden until ReloadUI has a row and can tell whether it is owned.
    mask.SetActive(false);
    tile.soldOutMask = mask;
    return tile;
}
