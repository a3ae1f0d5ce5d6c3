/*
 * Sorts the product rows into bundles and cash packs once in Awake, then refreshes both whenever
 * the shop is enabled. LoadCashPacks only starts the delayed FillCashPacks, while LoadBundles runs
 * at once and sets focusSection, which the fill reads at its end to decide on scrolling. Tiles
 * report a purchase to OnBuy, which hands the row to ShopPurchase and reloads the bundles after a
 * grant. BuildScene creates the objects and fills the references these methods use, so it has to
 * finish before the root is activated.
 */
#include "game/Scenes/ShopScene/ShopScene.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scenes/ShopScene/ShopPurchase.h"
#include "game/Scenes/ShopScene/ShopScrollView.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/ScrollViewFocusFunctions.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using Data::Model::ProductType;
using Data::Model::ShopProduct;

// Each id gets one slot in BuildScene, and LoadBundles looks for the sheet row with the same id;
// an id without a row leaves its tile as it was built.
constexpr int kBundleIds[] = {8101, 8102, 8103};

}  // namespace

void ShopScene::Awake() {
    ZebController::Awake();
    // Read even without the persistence manager: the loads below always need the lists.
    cashPacks.clear();
    bundlePacks.clear();
    if (const DataManager* data = DataManager::Instance()) {
        // Only NonConsumable rows count as bundles; a row of another type lands among the cash
        // packs, and both lists keep the sheet's order.
        for (const auto& row : data->ShopProduct) {
            (row->Type == ProductType::NonConsumable ? bundlePacks : cashPacks).push_back(row);
        }
    }
}

void ShopScene::OnEnable() {
    ZebController::OnEnable();
    // The fill waits before it reads focusSection, so LoadBundles can follow this call and still
    // decide where the shop scrolls.
    LoadCashPacks();
    LoadBundles();
}

void ShopScene::OnDisable() {
    ZebController::OnDisable();
    // A fill still in its wait is dropped when the shop hides; the next OnEnable starts a new one.
    StopCoroutine(_fill);
}

void ShopScene::OnAnimEnded() {
    ZebController::OnAnimEnded();
}

void ShopScene::LoadCashPacks() {
    if (engine::RectTransform* container = cashPackContainer.get()) {
        // The fill only adds tiles, so those of the previous showing have to go first.
        GlobalFunction::DestroyAllChild(container->transform(), true);
    }
    // Without this, two calls within the delay would each run a fill and put two sets of tiles in
    // the container.
    StopCoroutine(_fill);
    _fill = StartCoroutine(FillCashPacks());
}

engine::Routine ShopScene::FillCashPacks() {
    co_await engine::WaitRealSeconds{kCashPackDelay};
    // The references are resolved after the wait, because the objects may have gone in the
    // meantime. If either is missing, no tile is built and nothing scrolls.
    engine::RectTransform* container = cashPackContainer.get();
    const engine::GameObject* tileTemplate = cashPackTemplate.get();
    if (container == nullptr || tileTemplate == nullptr) {
        co_return;
    }
    // The tile handlers hold this Ref instead of a bare pointer, so a purchase reported after the
    // shop is gone finds null and does nothing.
    const engine::Ref<ShopScene> self(*this);
    const int count = static_cast<int>(cashPacks.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = engine::Instantiate(*tileTemplate, &container->transform());
        copy.SetName("CashPack " + std::to_string(i));
        if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
            // Equal columns with a 0.01 margin on both sides: with 4 packs the width is 0.25 and
            // pack 1 spans 0.26 to 0.49. An empty list never enters the loop, so count is not zero
            // here.
            const float width = 1.0f / static_cast<float>(count);
            rect->SetAnchors({width * static_cast<float>(i) + 0.01f, 0.0f},
                             {width * static_cast<float>(i + 1) - 0.01f, 1.0f});
            rect->SetOffsetMin({0.0f, 0.0f});
            rect->SetOffsetMax({0.0f, 0.0f});
        }
        copy.SetActive(true);
        // The name must match the child that BuildScene puts in the template; a copy without it
        // stays in the row but shows no product.
        engine::Transform* tileObject = copy.transform().Find("Tile");
        if (auto* tile =
                tileObject ? tileObject->gameObject().GetComponent<ShopProductItem>() : nullptr) {
            tile->Init(cashPacks[static_cast<std::size_t>(i)], [self](const ShopProduct& row) {
                if (ShopScene* shop = self.get()) {
                    shop->OnBuy(row);
                }
            });
        }
    }
    // Read only now, when the tiles exist and LoadBundles has long set the section.
    if (focusSection == 1) {
        FocusOnThisItem(container);
        ToggleMask(false);
    }
}

// The first row with the id wins; null means the sheet has no such bundle, and LoadBundles then
// skips the tile.
std::shared_ptr<const ShopProduct> ShopScene::FindBundle(int itemId) const {
    for (const auto& row : bundlePacks) {
        if (row->id() == itemId) {
            return row;
        }
    }
    return nullptr;
}

bool ShopScene::IsBundleOwned(const ShopProduct& row) {
    return ShopPurchase::IsOwned(row);
}

// False only for a bundle that removes ads while ads are already removed; for other bundles the
// profile's flag does not matter.
bool ShopScene::ShouldIncrementActiveBundle(const ShopProduct& row) {
    return !row.RemoveAds || !UserInfo::Instance().RemoveAds;
}

// Runs on enabling and again after a grant, so that a bundle just bought is shown anew and no
// longer counts as available.
void ShopScene::LoadBundles() {
    int available = 0;
    const engine::Ref<ShopScene> self(*this);
    for (const engine::Ref<ShopProductItem>& ref : bundleGOs) {
        ShopProductItem* tile = ref.get();
        if (tile == nullptr) {
            continue;
        }
        const auto row = FindBundle(tile->itemId);
        if (!row) {
            continue;
        }
        tile->Init(row, [self](const ShopProduct& bought) {
            if (ShopScene* shop = self.get()) {
                shop->OnBuy(bought);
            }
        });
        if (!IsBundleOwned(*row) && ShouldIncrementActiveBundle(*row)) {
            ++available;
        }
    }
    // One bundle left to buy keeps section 0; none left, or no tile with a matching row, gives
    // section 1. A change made after a purchase takes effect at the next fill.
    focusSection = available == 0 ? 1 : 0;
}

void ShopScene::FocusOnThisItem(engine::RectTransform* rect) {
    if (rect == nullptr || !mainScrollRect) {
        return;
    }
    // The scroll goes on after this call returns, so its task is kept in a member.
    _focus = ScrollViewFocusFunctions::FocusOnItemAsync(
        mainScrollRect, engine::Ref<engine::RectTransform>(*rect), 2.0f, true);
}

void ShopScene::ToggleMask(bool isShow) {
    if (engine::GameObject* mask = maskGO.get()) {
        mask->SetActive(isShow);
    }
}

void ShopScene::OnBuy(const ShopProduct& row) {
    // A copy of its own, so the selection does not depend on how long the caller's row lives.
    currentSelectedProduct = std::make_shared<const ShopProduct>(row);
    const engine::Ref<ShopScene> self(*this);
    ShopPurchase::Buy(row, [self](std::vector<Data::Model::RewardItem> granted) {
        // Comes before the shop is looked up: the rewards are shown even if the shop was closed
        // while the payment ran.
        GameService::Instance().ShowRewards(std::move(granted), nullptr, "", "", "");
        if (ShopScene* shop = self.get()) {
            shop->ToggleMask(false);
            shop->LoadBundles();
        }
    });
}

void ShopScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    cashPackContainer = remap.Remap(cashPackContainer);
    cashPackTemplate = remap.Remap(cashPackTemplate);
    maskGO = remap.Remap(maskGO);
    for (auto& tile : bundleGOs) {
        tile = remap.Remap(tile);
    }
    mainScrollRect = remap.Remap(mainScrollRect);
}

void ShopScene::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::ShopScene);
    engine::GameObject& canvas = *screen.canvas;
    // The root stays inactive while the scene is put together, because OnEnable reads the tile
    // list and references that are filled further down.
    screen.root->SetActive(false);
    engine::GameObject& controllerObject =
        engine::GameObject::CreateChild(*screen.root, "Controller");
    auto& shop = controllerObject.AddComponent<ShopScene>();

    ScreenLayout::Panel(canvas, "Background", {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLayout::Label(canvas, "Title", "SHOP", {0.0f, 0.86f}, {1.0f, 0.97f}, 44)
        .SetFontStyle(engine::FontStyle::Bold);
    engine::RectTransform& view =
        ScreenLayout::Area(canvas, "Scroll", {0.02f, 0.15f}, {0.98f, 0.85f});
    view.gameObject().AddComponent<engine::RectMask2D>();
    // Twice the view wide: the bundles, then the cash packs.
    engine::RectTransform& content =
        ScreenLayout::Area(view.gameObject(), "Content", {0.0f, 0.0f}, {2.0f, 1.0f});
    content.SetPivot({0.0f, 0.5f});
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&view);
    scroll.vertical = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    shop.mainScrollRect = scroll;
    // Added after the ScrollRect and on the same object, since that is where its Awake looks for
    // it.
    view.gameObject().AddComponent<ShopScrollView>();

    // Half of the doubled content is exactly one view width, so the bundles fill the view at the
    // left end and the cash packs at the right.
    engine::GameObject& bundles =
        ScreenLayout::Area(content.gameObject(), "Bundles", {0.0f, 0.0f}, {0.5f, 1.0f})
            .gameObject();
    const int bundleCount = static_cast<int>(std::size(kBundleIds));
    for (int i = 0; i < bundleCount; ++i) {
        const float width = 1.0f / static_cast<float>(bundleCount);
        engine::GameObject& slot =
            ScreenLayout::Area(bundles, "Bundle " + std::to_string(i),
                               {width * static_cast<float>(i) + 0.01f, 0.0f},
                               {width * static_cast<float>(i + 1) - 0.01f, 1.0f})
                .gameObject();
        shop.bundleGOs.push_back(ShopProductItem::Build(slot, "Tile", kBundleIds[i]));
    }
    shop.cashPackContainer =
        ScreenLayout::Area(content.gameObject(), "CashPacks", {0.5f, 0.1f}, {1.0f, 0.9f});

    // Carries no product of its own: FillCashPacks copies it and gives each copy its row through
    // Init.
    engine::GameObject& tileTemplate = engine::GameObject::CreateTemplate("CashPack");
    tileTemplate.AddComponent<engine::RectTransform>();
    ShopProductItem::Build(tileTemplate, "Tile", 0);
    shop.cashPackTemplate = tileTemplate;

    engine::GameObject& mask =
        ScreenLayout::Panel(canvas, "Mask", {0.0f, 0.0f}, {1.0f, 0.14f}).gameObject();
    shop.maskGO = mask;

    ScreenLayout::Button(canvas, "BtnBack", "BACK", {0.03f, 0.03f}, {0.17f, 0.12f})
        .onClick.AddListener([] {
            if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
                navigation->Close();
            }
        });
    screen.root->SetActive(true);
}

void ShopScene::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::ShopScene, [](engine::Scene&) { BuildScene(); });
}
