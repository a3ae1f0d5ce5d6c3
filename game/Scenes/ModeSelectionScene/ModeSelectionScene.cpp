/*
 * Builds the mode screen in code and routes its two buttons. BuildScene creates the widgets, hands
 * their references to an inactive controller and only then activates it, so Awake finds the
 * buttons in place. The tutorial ends on the same path as a tap: OnAnimEnded opens its popup while
 * the step is not completed, and the completion notification for that step calls OnEnterCampaign.
 * That notification is listened to from OnEnable to OnDisable.
 */
#include "game/Scenes/ModeSelectionScene/ModeSelectionScene.h"

#include <any>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/ModeSelectionScene/SelectionWidgets.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {
constexpr float kTutorialShieldAlpha = 0.35f;
// Pairs the Add in OnEnable with the Remove in OnDisable, so both have to pass the same value.
constexpr int kTutorialTag = 7104;
}  // namespace

void ModeSelectionScene::Awake() {
    ZebController::Awake();
    // The listeners are added in Awake and not in OnEnable, so enabling the screen again does not
    // stack a second one and a tap runs its handler once.
    if (UIButton* campaign = goCampaignButton.get()) {
        campaign->onClick.AddListener([this] { OnEnterCampaign(); });
    }
    if (UIButton* challenge = goChallengeButton.get()) {
        challenge->onClick.AddListener([this] { OnChallenge(); });
    }
}

void ModeSelectionScene::OnEnable() {
    ZebController::OnEnable();
    // Each time the screen is enabled the selection starts over at Campaign.
    modeSelection = ModeSelection::Campaign;
    NotificationCenter::Instance().Add(
        NT::OnTutorialComplete, NotificationCenter::Delegator::Bind(
                                    this, kTutorialTag, [this](const NotificationData& data) {
                                        OnTutorialComplete(data);
                                    }));
}

void ModeSelectionScene::OnDisable() {
    // The callback is null because this delegate serves as a key: the target and the tag are what
    // it shares with the one added in OnEnable.
    NotificationCenter::Instance().Remove(
        NT::OnTutorialComplete, NotificationCenter::Delegator::Bind(this, kTutorialTag, nullptr));
    ZebController::OnDisable();
}

void ModeSelectionScene::OnAnimEnded() {
    ZebController::OnAnimEnded();
    if (UpBarParent* bar = upbarParent.get()) {
        bar->Init("Select Mode");
    }
    // Asked each time the animation ends, so the tutorial comes back on later visits until the
    // profile has the step as completed.
    if (!UserInfo::Instance().IsTutorialCompleted(TutorialStepEnum::SelectMode)) {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(ScenePath::TutorialPopup,
                              std::any(TutorialPopupData(TutorialStepEnum::SelectMode)), nullptr,
                              nullptr, kTutorialShieldAlpha);
        }
    }
}

void ModeSelectionScene::OnTutorialComplete(const NotificationData& data) {
    // The payload must name this screen's step; one without "step", or with the number of another
    // step, is ignored and the player stays here.
    if (data.Has("step") && data.GetInt("step") == static_cast<int>(TutorialStepEnum::SelectMode)) {
        OnEnterCampaign();
    }
}

void ModeSelectionScene::OnEnterCampaign() {
    UISounds::PlaySound("switch_scene2");
    // The sound above plays in any case; only the screen change depends on a navigation manager
    // being there.
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->AddScreen(ScenePath::TrackSelectionScene);
    }
}

void ModeSelectionScene::OnChallenge() {
    const DataManager* data = DataManager::Instance();
    // Without a DataManager the threshold is 0, so a level of 0 or more passes. The comparison
    // below is strict: with an unlock level of 8, level 7 gets the toast and level 8 starts the
    // challenge.
    const int unlock = data != nullptr ? data->UnlockChallenge() : 0;
    if (UserInfo::Instance().level < unlock) {
        // The text stays as it is whatever the unlock level.
        GameService::Toast(kChallengeLocked);
        return;
    }
    GameService::Instance().StartChallenge();
}

void ModeSelectionScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    // Each Ref member has to go through the remap, after the base class has done its own; a new
    // Ref left out here would keep pointing at the object it held before.
    goCampaignButton = remap.Remap(goCampaignButton);
    goChallengeButton = remap.Remap(goChallengeButton);
    upbarParent = remap.Remap(upbarParent);
}

void ModeSelectionScene::BuildScene() {
    using SelectionWidgets::Button;
    using SelectionWidgets::Label;
    using SelectionWidgets::Panel;
    const SelectionWidgets::Root made = SelectionWidgets::MakeRoot(kSceneName);
    engine::GameObject& canvas = *made.canvas;
    Panel(canvas, "Background", {0.0f, 0.0f}, {1.0f, 1.0f},
          engine::Color{0.07f, 0.09f, 0.13f, 1.0f});
    UpBarParent& bar = UpBarParent::Build(canvas, "Select Mode");
    engine::GameObject& campaignPage = Panel(canvas, "CampaignPage", {0.08f, 0.18f}, {0.48f, 0.8f},
                                             engine::Color{0.13f, 0.2f, 0.32f, 1.0f})
                                           .gameObject();
    Label(campaignPage, "Name", {0.0f, 0.75f}, {1.0f, 0.95f}, 40, "CAMPAIGN")
        .SetFontStyle(engine::FontStyle::Bold);
    Label(campaignPage, "About", {0.06f, 0.35f}, {0.94f, 0.72f}, 24,
          "Race the seasons level by level.\nWin to open the next track.");
    // The click handler is null because Awake wires this button and the challenge one; a handler
    // given here as well would make one tap run two.
    UIButton& campaign = Button(campaignPage, "GoCampaign", {0.2f, 0.08f}, {0.8f, 0.26f},
                                engine::Color{0.98f, 0.68f, 0.16f, 1.0f}, "PLAY", nullptr);
    engine::GameObject& challengePage =
        Panel(canvas, "ChallengePage", {0.52f, 0.18f}, {0.92f, 0.8f},
              engine::Color{0.3f, 0.13f, 0.16f, 1.0f})
            .gameObject();
    Label(challengePage, "Name", {0.0f, 0.75f}, {1.0f, 0.95f}, 40, "CHALLENGE")
        .SetFontStyle(engine::FontStyle::Bold);
    Label(challengePage, "About", {0.06f, 0.35f}, {0.94f, 0.72f}, 24,
          "Knock-out on a late track.\nThe last rider is out.");
    UIButton& challenge = Button(challengePage, "GoChallenge", {0.2f, 0.08f}, {0.8f, 0.26f},
                                 engine::Color{0.9f, 0.3f, 0.3f, 1.0f}, "PLAY", nullptr);

    engine::GameObject& controllerObject = engine::GameObject::Create("Controller");
    // Kept inactive while the references are filled in. Awake skips a button that is not set, so a
    // controller activated too early would leave both buttons without a handler.
    controllerObject.SetActive(false);
    controllerObject.transform().SetParent(&made.root->transform(), false);
    auto& screen = controllerObject.AddComponent<ModeSelectionScene>();
    screen.upbarParent = bar;
    screen.goCampaignButton = campaign;
    screen.goChallengeButton = challenge;
    controllerObject.SetActive(true);
}

void ModeSelectionScene::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
