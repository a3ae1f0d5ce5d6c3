#pragma once
// A product tile of the shop and the offer popups, bound to one shop row: its cash amount, its
// price (and the price before a discount), and a sold-out mask once a bundle is owned. Its buy
// button hands the row to buyCallback.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/ShopProduct.h"
#include "game/Scripts/Common/UIButton.h"

class ShopProductItem final : public engine::Behaviour {
public:
    // The product id of a tile placed in a scene.
    int itemId = 0;
    engine::Ref<engine::GameObject> soldOutMask;
    engine::Ref<engine::Text> cashRewardLabel;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<engine::Text> fakePriceLabel;
    engine::Ref<engine::Text> discountLabel;
    engine::Ref<UIButton> buyButton;
    std::function<void(const Data::Model::ShopProduct&)> buyCallback;

    void Init(std::shared_ptr<const Data::Model::ShopProduct> data,
              std::function<void(const Data::Model::ShopProduct&)> callback);
    const Data::Model::ShopProduct* data() const { return _data.get(); }
    void ReloadUI();
    void ToggleSoldOutMask(bool isShow);
    void OnBuyItem();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // A tile's widgets under parent (a plate with name, cash, prices, buy button, sold-out mask).
    static ShopProductItem& Build(engine::GameObject& parent, const std::string& name, int itemId);

private:
    std::shared_ptr<const Data::Model::ShopProduct> _data;
};
