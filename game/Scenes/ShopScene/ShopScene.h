#pragma once
// "ShopScene": the bundle tiles placed in the scene and the cash packs built from the sheet on
// every showing (0.75 s of real time after it shows). A product is granted once it is paid for;
// a bundle is owned once and then shows sold out. With every bundle owned the shop scrolls to
// the cash packs.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Data/Model/ShopProduct.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/ShopScene/ShopProductItem.h"

class ShopScene final : public ZebController {
public:
    static constexpr float kCashPackDelay = 0.75f;

    engine::Ref<engine::RectTransform> cashPackContainer;
    engine::Ref<engine::GameObject> cashPackTemplate;
    engine::Ref<engine::GameObject> maskGO;
    std::vector<engine::Ref<ShopProductItem>> bundleGOs;
    engine::Ref<engine::ScrollRect> mainScrollRect;
    std::vector<std::shared_ptr<const Data::Model::ShopProduct>> cashPacks;
    std::vector<std::shared_ptr<const Data::Model::ShopProduct>> bundlePacks;
    std::shared_ptr<const Data::Model::ShopProduct> currentSelectedProduct;
    int focusSection = 0;

    void LoadCashPacks();
    void LoadBundles();
    std::shared_ptr<const Data::Model::ShopProduct> FindBundle(int itemId) const;
    static bool IsBundleOwned(const Data::Model::ShopProduct& row);
    static bool ShouldIncrementActiveBundle(const Data::Model::ShopProduct& row);
    void FocusOnThisItem(engine::RectTransform* rect);
    void ToggleMask(bool isShow);
    // The buy handler of every tile.
    void OnBuy(const Data::Model::ShopProduct& row);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimEnded() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    static void BuildScene();
    static void RegisterScene();

private:
    engine::Routine FillCashPacks();

    engine::Coroutine _fill;
    engine::Task<> _focus;
};
