/*
 * Puts the current bike's power rate beside the one recommended for the player's level and offers
 * two ways on. OnEnable looks the bike up again and redraws both labels, so the figures follow
 * what has changed since the last open. OnClose and OnPlayAnyway both close the popup and record
 * the choice in _isPlayAnyway, but only the second asks the navigation for the track selection.
 */
#include "game/Scenes/NotEnoughPRPopup/NotEnoughPRPopup.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/CustomizeScene/GearLayout.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

void NotEnoughPRPopup::OnEnable() {
    ZebController::OnEnable();
    UserInfo& profile = UserInfo::Instance();
    // Fetched on each enable because the current bike can change between two openings. The popup
    // does not own the record and only reads it; UpdateUI copes with null.
    _bikeData = profile.GetBikeById(profile.currentBikeID);
    UpdateUI();
    UISounds::PlaySound(Constants::ShowPopupSound);
}

void NotEnoughPRPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    // Only the labels are remapped. _bikeData points at the profile's data, not at an object of
    // the scene, and OnEnable sets it again.
    currentPRLabel = remap.Remap(currentPRLabel);
    recommendPRLabel = remap.Remap(recommendPRLabel);
}

void NotEnoughPRPopup::UpdateUI() {
    if (engine::Text* label = currentPRLabel.get()) {
        // With no record for the current bike the figure is 0, and so is the recommended one below
        // when there is no DataManager. Each label is filled on its own, so a missing one does not
        // hold back the other.
        label->SetText(std::to_string(_bikeData ? _bikeData->PowerRate() : 0));
    }
    if (engine::Text* label = recommendPRLabel.get()) {
        const DataManager* data = DataManager::Instance();
        const int recommended =
            data ? data->GetLevelRecommendPowerRate(UserInfo::Instance().level) : 0;
        label->SetText(std::to_string(recommended));
    }
}

void NotEnoughPRPopup::OnClose() {
    // The one place that sets the flag back to false; OnEnable leaves it as it was.
    _isPlayAnyway = false;
    UISounds::PlaySound(Constants::HidePopupSound);
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Close();
    }
}

void NotEnoughPRPopup::OnPlayAnyway() {
    _isPlayAnyway = true;
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    // The close names no popup, so it is asked for while this one is still the latest thing
    // opened, before the new screen is requested. Without a navigation manager both requests are
    // skipped, but the log line and the sound still come.
    if (navigation != nullptr) {
        navigation->Close();
    }
    engine::Log::Info("Play Anyway");
    UISounds::PlaySound(Constants::HidePopupSound);
    // The navigation runs the close first and this request after it.
    if (navigation != nullptr) {
        navigation->AddScreen(ScenePath::TrackSelectionScene);
    }
}

void NotEnoughPRPopup::RegisterScene() {
    // The builder captures nothing, so the scene can be registered before any popup exists.
    engine::SceneManager::RegisterScene(ScenePath::NotEnoughPRPopup, [](engine::Scene&) {
        using namespace GearLayout;
        const SceneRoot scene = MakeSceneRoot(ScenePath::NotEnoughPRPopup);
        engine::GameObject& panel =
            Box(*scene.canvas, "Panel", {0.28f, 0.22f}, {0.72f, 0.78f}, kPanel).gameObject();
        Label(panel, "Title", {0.0f, 0.8f}, {1.0f, 0.96f}, 38, engine::TextAnchor::MiddleCenter,
              "LOW POWER RATE")
            .SetFontStyle(engine::FontStyle::Bold);
        Label(panel, "Hint", {0.05f, 0.64f}, {0.95f, 0.8f}, 24, engine::TextAnchor::MiddleCenter,
              "Upgrade your bike to win this level");
        // Two columns meet at 0.5: the bike's figure on the left, the recommended one on the
        // right. Each caption's lower edge, also at 0.5, touches the top of its figure, so moving
        // one means moving the other.
        Label(panel, "CurrentCaption", {0.05f, 0.5f}, {0.5f, 0.62f}, 24,
              engine::TextAnchor::MiddleCenter, "Your bike");
        Label(panel, "RecommendCaption", {0.5f, 0.5f}, {0.95f, 0.62f}, 24,
              engine::TextAnchor::MiddleCenter, "Recommended");
        engine::Text& current = Label(panel, "CurrentPR", {0.05f, 0.34f}, {0.5f, 0.5f}, 44,
                                      engine::TextAnchor::MiddleCenter);
        engine::Text& recommend = Label(panel, "RecommendPR", {0.5f, 0.34f}, {0.95f, 0.5f}, 44,
                                        engine::TextAnchor::MiddleCenter);
        recommend.SetColor(kGold);
        UIButton& close =
            Button(panel, "CloseButton", "CLOSE", {0.08f, 0.07f}, {0.48f, 0.26f}, kGrey);
        UIButton& play =
            Button(panel, "PlayAnywayButton", "PLAY ANYWAY", {0.52f, 0.07f}, {0.92f, 0.26f}, kBlue);
        engine::GameObject& controllerObject = engine::GameObject::Create("NotEnoughPRPopup");
        controllerObject.transform().SetParent(&scene.root->transform(), false);
        auto& popup = controllerObject.AddComponent<NotEnoughPRPopup>();
        // UpdateUI silently skips a label that is not set, so a figure appears only if its Ref is
        // handed over here.
        popup.currentPRLabel = current;
        popup.recommendPRLabel = recommend;
        // The click handlers hold this Ref by value and test it, so they do nothing once the popup
        // is gone.
        const engine::Ref<NotEnoughPRPopup> self(popup);
        close.onClick.AddListener([self] {
            if (self) {
                self->OnClose();
            }
        });
        play.onClick.AddListener([self] {
            if (self) {
                self->OnPlayAnyway();
            }
        });
    });
}
