/*
 * Offers cash for a rewarded ad and pays it from the ad's callback. RegisterScene builds the
 * widgets and an inactive controller, then activates it so that Awake can write the amount into
 * cashLb. OnAds hands over a callback that closes the popup first and, on success, credits the
 * profile and passes the same amount to the reward display. Label and payment both take their
 * figure from CashReward.
 */
#include "game/Scenes/NotEnoughCashPopup/NotEnoughCashPopup.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "game/Data/Model/RewardItem.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/CustomizeScene/GearLayout.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

// Read anew on each call, once for the label and again when the ad pays. Without a DataManager it
// gives 0, so the label shows 0 and the payment adds nothing.
int CashReward() {
    const DataManager* data = DataManager::Instance();
    return data ? data->CashAdReward() : 0;
}

void ClosePopup() {
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Close();
    }
}

}  // namespace

void NotEnoughCashPopup::Awake() {
    ZebController::Awake();
    // Nothing else writes this label, so cashLb has to be set before the controller is activated.
    if (engine::Text* label = cashLb.get()) {
        label->SetText(std::to_string(CashReward()));
    }
}

void NotEnoughCashPopup::OnEnable() {
    ZebController::OnEnable();
    UISounds::PlaySound(Constants::ShowPopupSound);
}

void NotEnoughCashPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    // A label Ref that skipped this step would still point at the object it held before the remap.
    cashLb = remap.Remap(cashLb);
}

void NotEnoughCashPopup::OnAds() {
    // The callback captures nothing and works through singletons and file functions, so it does
    // not depend on this popup still existing when the ad ends.
    GameService::Instance().ShowAdRewarded([](bool success) {
        // Close names no popup, so it is asked for before ShowRewards can put something else on
        // the screen. It also comes before the success test, as a failed ad closes the popup too.
        ClosePopup();
        if (!success) {
            return;
        }
        const int amount = CashReward();
        UserInfo::Instance().AddCash(amount);
        Data::Model::RewardItem cash;
        // Without a DataManager the id falls back to 0, in which case the amount is 0 as well.
        cash.ItemId = DataManager::Instance() ? DataManager::Instance()->CashID : 0;
        cash.Quantity = amount;
        GameService::Instance().ShowRewards({cash}, nullptr, "", "", "");
    });
}

void NotEnoughCashPopup::OnClose() {
    ClosePopup();
    UISounds::PlaySound(Constants::HidePopupSound);
}

void NotEnoughCashPopup::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::NotEnoughCashPopup, [](engine::Scene&) {
        using namespace GearLayout;
        const SceneRoot scene = MakeSceneRoot(ScenePath::NotEnoughCashPopup);
        engine::GameObject& panel =
            Box(*scene.canvas, "Panel", {0.3f, 0.25f}, {0.7f, 0.75f}, kPanel).gameObject();
        Label(panel, "Title", {0.0f, 0.78f}, {1.0f, 0.96f}, 40, engine::TextAnchor::MiddleCenter,
              "NOT ENOUGH CASH")
            .SetFontStyle(engine::FontStyle::Bold);
        Label(panel, "Offer", {0.05f, 0.55f}, {0.95f, 0.75f}, 26, engine::TextAnchor::MiddleCenter,
              "Watch a video to get");
        engine::Text& amount = Label(panel, "Cash", {0.05f, 0.38f}, {0.95f, 0.56f}, 44,
                                     engine::TextAnchor::MiddleCenter);
        amount.SetColor(kGold);
        UIButton& ads =
            Button(panel, "AdsButton", "WATCH AD", {0.52f, 0.08f}, {0.92f, 0.28f}, kGreen);
        UIButton& close =
            Button(panel, "CloseButton", "CLOSE", {0.08f, 0.08f}, {0.48f, 0.28f}, kGrey);
        engine::GameObject& controllerObject = engine::GameObject::Create("NotEnoughCashPopup");
        // Inactive until cashLb is assigned: Awake writes the amount once and skips a missing
        // label, so an earlier activation would leave the figure blank.
        controllerObject.SetActive(false);
        controllerObject.transform().SetParent(&scene.root->transform(), false);
        auto& popup = controllerObject.AddComponent<NotEnoughCashPopup>();
        popup.cashLb = amount;
        // Both click handlers copy this Ref and test it, so a click after the popup is destroyed
        // does nothing.
        const engine::Ref<NotEnoughCashPopup> self(popup);
        ads.onClick.AddListener([self] {
            if (self) {
                self->OnAds();
            }
        });
        close.onClick.AddListener([self] {
            if (self) {
                self->OnClose();
            }
        });
        controllerObject.SetActive(true);
    });
}
