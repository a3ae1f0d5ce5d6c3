#pragma once
// What the two offer popups share: one bundle tile on the popup, bought through the shop's
// purchase (paid, then granted once); a grant closes the popup, tells home and the garage
// ("OnBuyShopProduct") and shows the rewards.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Data/Model/ShopProduct.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/ShopScene/ShopProductItem.h"

class BundleOfferPopup : public ZebController {
public:
    engine::Ref<ShopProductItem> shopProductItem;
    std::shared_ptr<const Data::Model::ShopProduct> currentSelectedProduct;

    void OnClose();
    void OnBuy(const Data::Model::ShopProduct& row);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    explicit BundleOfferPopup(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    // The popup's panel under canvas: its title, the bundle's tile and the close button.
    static void Layout(BundleOfferPopup& popup, engine::GameObject& canvas,
                       const std::string& title, int bundleId);

private:
    std::string sceneName_;
};
