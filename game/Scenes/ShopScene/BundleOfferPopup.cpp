/*
 * Connects one bundle tile to the shop's purchase flow. Layout builds the widgets and gives the
 * tile its product id, Awake looks that id up and binds the row, and a press on the tile's buy
 * button comes back through OnBuy. Each stored callback holds a Ref to the popup, since the popup
 * may be gone before the callback runs.
 */
#include "game/Scenes/ShopScene/BundleOfferPopup.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scenes/ShopScene/ShopPurchase.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"

void BundleOfferPopup::Awake() {
    ZebController::Awake();
    ShopProductItem* tile = shopProductItem.get();
    const DataManager* data = DataManager::Instance();
    if (tile == nullptr || data == nullptr) {
        // Without a tile, the data or a matching row, the tile is never bound here, so its buy
        // button has no callback to run.
        return;
    }
    currentSelectedProduct = data->GetItemById<Data::Model::ShopProduct>(tile->itemId);
    if (!currentSelectedProduct) {
        return;
    }
    const engine::Ref<BundleOfferPopup> self(*this);
    tile->Init(currentSelectedProduct, [self](const Data::Model::ShopProduct& row) {
        if (BundleOfferPopup* popup = self.get()) {
            popup->OnBuy(row);
        }
    });
}

void BundleOfferPopup::OnEnable() {
    ZebController::OnEnable();
    UISounds::PlaySound("show_popup");
    // Owned since it was last shown (bought in the shop): the tile shows it sold out.
    if (ShopProductItem* tile = shopProductItem.get()) {
        // Harmless for a tile without a row, as ReloadUI then returns at once.
        tile->ReloadUI();
    }
}

void BundleOfferPopup::OnDisable() {
    ZebController::OnDisable();
    UISounds::PlaySound("hide_popup");
}

void BundleOfferPopup::OnClose() {
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        // Closes by the scene name given to the constructor, which lets different popups share
        // this code.
        navigation->ClosePopUp(sceneName_);
    }
}

void BundleOfferPopup::OnBuy(const Data::Model::ShopProduct& row) {
    const engine::Ref<BundleOfferPopup> self(*this);
    // The callback may run before Buy returns, as it does for a free product, or later when the
    // payment is answered. It does not run for an owned product or a failed payment.
    ShopPurchase::Buy(row, [self](std::vector<Data::Model::RewardItem> granted) {
        if (BundleOfferPopup* popup = self.get()) {
            popup->OnClose();
        }
        // Posted outside the popup check: the grant has already happened, so listeners and the
        // reward display must hear of it even if the popup has gone. The popup is closed first.
        NotificationCenter::Instance().Post(NT::OnBuyShopProduct);
        GameService::Instance().ShowRewards(std::move(granted), nullptr, "", "", "");
    });
}

void BundleOfferPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    shopProductItem = remap.Remap(shopProductItem);
}

void BundleOfferPopup::Layout(BundleOfferPopup& popup, engine::GameObject& canvas,
                              const std::string& title, int bundleId) {
    engine::GameObject& panel =
        ScreenLayout::Panel(canvas, "Panel", {0.3f, 0.15f}, {0.7f, 0.88f}).gameObject();
    ScreenLayout::Label(panel, "Title", title, {0.0f, 0.86f}, {1.0f, 0.98f}, 36)
        .SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& slot =
        ScreenLayout::Area(panel, "Slot", {0.08f, 0.05f}, {0.92f, 0.84f}).gameObject();
    // Build stores bundleId as the tile's itemId, which Awake uses for its lookup, so the layout
    // has to be in place before the popup wakes.
    popup.shopProductItem = ShopProductItem::Build(slot, "Tile", bundleId);
    const engine::Ref<BundleOfferPopup> self(popup);
    ScreenLayout::Button(panel, "BtnClose", "X", {0.88f, 0.9f}, {0.99f, 0.99f})
        .onClick.AddListener([self] {
            if (BundleOfferPopup* target = self.get()) {
                target->OnClose();
            }
        });
}
