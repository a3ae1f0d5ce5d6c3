/*
 * Shows one season's levels as a page of tiles and starts the chosen one. OnEnable takes a
 * snapshot of the player's level, bike power and season; ReloadContent fills the tiles from it,
 * and the arrows change the season and reload. A tapped tile calls StartCampaign, which checks the
 * lock against the live profile. While the level tutorial is not completed, OnAnimEnded opens its
 * popup, and the completion notice starts the player's current level after a short delay. Player
 * levels count from 1 and LevelIndex from 0, so comparisons add one.
 */
#include "game/Scenes/TrackSelectionScene/TrackSelectionScene.h"

#include <any>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/ModeSelectionScene/SelectionWidgets.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scenes/TrackSelectionScene/ActiveBorderTween.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

constexpr float kTutorialShieldAlpha = 0.35f;
// Together with the object's address, this tag identifies the observer, so Add and Remove must use
// the same value.
constexpr int kTutorialTag = 7105;
constexpr int kTileColumns = 4;
constexpr int kTileRows = 2;

}  // namespace

// The arrows are bound here and not in OnEnable, which can run many times and would add a further
// listener on each showing.
void TrackSelectionScene::Awake() {
    ZebController::Awake();
    if (UIButton* next = btnNext.get()) {
        next->onClick.AddListener([this] { OnNext(); });
    }
    if (UIButton* previous = btnPrevious.get()) {
        previous->onClick.AddListener([this] { OnPrevious(); });
    }
}

void TrackSelectionScene::OnEnable() {
    ZebController::OnEnable();
    // Registered for as long as the screen is enabled; OnDisable takes it out again, so a disabled
    // screen does not react to tutorial notices.
    NotificationCenter::Instance().Add(
        NT::OnTutorialComplete, NotificationCenter::Delegator::Bind(
                                    this, kTutorialTag, [this](const NotificationData& data) {
                                        OnTutorialComplete(data);
                                    }));
    UserInfo& profile = UserInfo::Instance();
    const UserBikeData* bike = profile.GetBikeById(profile.currentBikeID);
    // With no current bike the rate is 0, so every level that requires power shows it as too high
    // for the player.
    _currentPowerRate = bike != nullptr ? bike->PowerRate() : 0;
    engine::Log::Info("UserInfo.Instance.level: " + std::to_string(profile.level));
    const DataManager* data = DataManager::Instance();
    // The level is counted from 1 and the lookup from 0: player level 5 asks for row 4. Without a
    // data manager this stays null, and the tutorial then has no level to start.
    currentSelectedLevel = data != nullptr ? data->GetLevel(profile.level - 1) : nullptr;
    _curLevel = profile.level;
    _curSession = data != nullptr ? data->GetCurrentSessionId(profile.level) : 1;
    // Has to come after the power, level and season are set, since the tiles are filled from those
    // fields.
    ReloadContent();
    engine::Log::Info("currentSelectedLevel: " +
                      (currentSelectedLevel ? std::to_string(currentSelectedLevel->LevelIndex)
                                            : std::string("none")));
}

void TrackSelectionScene::OnDisable() {
    // The delegate is matched by owner and tag, so no handler is needed to remove it.
    NotificationCenter::Instance().Remove(
        NT::OnTutorialComplete, NotificationCenter::Delegator::Bind(this, kTutorialTag, nullptr));
    ZebController::OnDisable();
}

void TrackSelectionScene::OnAnimEnded() {
    ZebController::OnAnimEnded();
    if (UpBarParent* bar = upbarParent.get()) {
        // The bar is set up only now, when the show motion is over; Init also picks the back,
        // logo, home and settings buttons.
        bar->Init("Select Track");
    }
    // The popup opens on each showing until the profile marks this step as completed.
    if (!UserInfo::Instance().IsTutorialCompleted(TutorialStepEnum::SelectLevel)) {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(ScenePath::TutorialPopup,
                              std::any(TutorialPopupData(TutorialStepEnum::SelectLevel)), nullptr,
                              nullptr, kTutorialShieldAlpha);
        }
    }
}

void TrackSelectionScene::OnTutorialComplete(const NotificationData& data) {
    // A notice without a step becomes -1, which is not the step compared below, so it is ignored.
    const int step = data.Has("step") ? data.GetInt("step") : -1;
    engine::Log::Info("OnTutorialComplete: " + std::to_string(step));
    if (step == static_cast<int>(TutorialStepEnum::SelectLevel)) {
        StartCoroutine(StartTutorialLevel());
    }
}

engine::Routine TrackSelectionScene::StartTutorialLevel() {
    co_await engine::WaitSeconds{kTutorialStartDelay};
    // The local shared pointer keeps the level alive through the call even if the field is
    // replaced meanwhile. The level is read after the wait, so it is the one current at that
    // moment.
    if (const std::shared_ptr<const Data::Model::Level> level = currentSelectedLevel) {
        StartCampaign(*level);
    }
}

// Fills the page for _curSession. The container is off while the tiles change and back on at the
// end, so a half-filled page is not shown.
void TrackSelectionScene::ReloadContent() {
    if (engine::GameObject* tiles = container.get()) {
        tiles->SetActive(false);
    }
    const DataManager* data = DataManager::Instance();
    const int seasons = data != nullptr ? data->MaxSeason() : 0;
    if (UIButton* next = btnNext.get()) {
        // Seasons run from 1 to MaxSeason. With three seasons, season 1 allows only next, season 2
        // both, and season 3 only previous. OnNext and OnPrevious do no range check and rely on
        // this.
        next->SetInteractable(_curSession < seasons);
    }
    if (UIButton* previous = btnPrevious.get()) {
        previous->SetInteractable(_curSession > 1);
    }
    const std::vector<DataManager::RowPtr<Data::Model::Level>> levels =
        data != nullptr ? data->GetListTrackInSession(_curSession)
                        : std::vector<DataManager::RowPtr<Data::Model::Level>>{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        TrackItem* tile = list[i].get();
        if (tile == nullptr) {
            continue;
        }
        // The number of tiles is fixed, so a season with six levels on eight tiles hides the last
        // two. Levels beyond the number of tiles are not shown.
        const bool shown = i < levels.size() && levels[i] != nullptr;
        tile->gameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const DataManager::RowPtr<Data::Model::Level>& level = levels[i];
        const int number = level->LevelIndex + 1;
        // For a player at level 5, LevelIndex 3 is number 4 and completed, LevelIndex 4 is number
        // 5 and open, and LevelIndex 5 is number 6 and locked.
        const TrackStatus status = _curLevel == number  ? TrackStatus::Unlocked
                                   : _curLevel < number ? TrackStatus::Locked
                                                        : TrackStatus::Completed;
        tile->SetData(level, status, _currentPowerRate, i + 1 == list.size());
        // Assigned, not added, so reloading the page replaces the old handler and a tap still
        // starts one campaign.
        tile->callback = [this](const Data::Model::Level& selected) { StartCampaign(selected); };
    }
    if (engine::GameObject* tiles = container.get()) {
        tiles->SetActive(true);
    }
    if (engine::Text* title = sessionNameLabel.get()) {
        // The season's name is taken from the first level; a season without levels gives an empty
        // title.
        const auto season = levels.empty() ? nullptr : levels.front()->Session.get();
        title->SetText(season ? season->Name() : std::string());
    }
}

void TrackSelectionScene::OnNext() {
    _curSession += 1;
    ReloadContent();
}

void TrackSelectionScene::OnPrevious() {
    _curSession -= 1;
    ReloadContent();
}

// Both taps and the tutorial end here. The level is read from the profile again instead of from
// _curLevel, so the check uses the present value. LevelIndex 6 needs player level 7; lower levels
// pass, so completed ones can be raced again.
void TrackSelectionScene::StartCampaign(const Data::Model::Level& selected) {
    const int level = UserInfo::Instance().level;
    if (level < selected.LevelIndex + 1) {
        engine::Log::Info("selected.LevelIndex: " + std::to_string(selected.LevelIndex) +
                          " - UserInfo.Instance.level: " + std::to_string(level));
        GameService::Toast(kLevelLocked);
        return;
    }
    GameService::Instance().StartCampaign(selected, true);
}

void TrackSelectionScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    container = remap.Remap(container);
    sessionNameLabel = remap.Remap(sessionNameLabel);
    // By reference, so that the entries in the list themselves are replaced.
    for (engine::Ref<TrackItem>& tile : list) {
        tile = remap.Remap(tile);
    }
    btnNext = remap.Remap(btnNext);
    btnPrevious = remap.Remap(btnPrevious);
    upbarParent = remap.Remap(upbarParent);
}

// Builds the scene in code: canvas, bar, arrows, a grid of tiles and last the controller that
// refers to them all. Tiles and controller are wired while inactive, because their Awake and
// OnEnable read the references set here.
void TrackSelectionScene::BuildScene() {
    using SelectionWidgets::Button;
    using SelectionWidgets::Label;
    using SelectionWidgets::Panel;
    using SelectionWidgets::Rect;
    const SelectionWidgets::Root made = SelectionWidgets::MakeRoot(kSceneName);
    engine::GameObject& canvas = *made.canvas;
    Panel(canvas, "Background", {0.0f, 0.0f}, {1.0f, 1.0f},
          engine::Color{0.07f, 0.09f, 0.13f, 1.0f});
    UpBarParent& bar = UpBarParent::Build(canvas, "Select Track");
    engine::Text& seasonName = Label(canvas, "SessionName", {0.2f, 0.8f}, {0.8f, 0.88f}, 32);
    // No click handler is passed for the arrows, as the controller's Awake adds them.
    UIButton& previous = Button(canvas, "Previous", {0.02f, 0.42f}, {0.07f, 0.58f},
                                engine::Color{0.25f, 0.3f, 0.4f, 1.0f}, "<", nullptr);
    UIButton& next = Button(canvas, "Next", {0.93f, 0.42f}, {0.98f, 0.58f},
                            engine::Color{0.25f, 0.3f, 0.4f, 1.0f}, ">", nullptr);
    engine::GameObject& tiles =
        Rect(canvas, "Container", {0.09f, 0.06f}, {0.91f, 0.78f}).gameObject();

    // Tiles are collected row by row from the top left, the order in which ReloadContent hands out
    // levels.
    std::vector<engine::Ref<TrackItem>> items;
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            // Each cell is a quarter wide and half high, less a small margin. The first tile spans
            // x 0.01 to 0.24 and y 0.52 to 0.98; y grows upwards, so row 0 is subtracted from the
            // top.
            const float x0 = static_cast<float>(column) / kTileColumns + 0.01f;
            const float x1 = static_cast<float>(column + 1) / kTileColumns - 0.01f;
            const float y1 = 1.0f - static_cast<float>(row) / kTileRows - 0.02f;
            const float y0 = 1.0f - static_cast<float>(row + 1) / kTileRows + 0.02f;
            // Row 1, column 1 gives index 5, named TrackItem_6.
            const int index = row * kTileColumns + column;
            engine::GameObject& tileObject =
                Panel(tiles, "TrackItem_" + std::to_string(index + 1), {x0, y0}, {x1, y1},
                      engine::Color{0.16f, 0.22f, 0.32f, 1.0f})
                    .gameObject();
            // Off until its fields are set: TrackItem's Awake adds the click listener to button
            // and would skip it if the reference were still empty.
            tileObject.SetActive(false);
            auto& button = tileObject.AddComponent<UIButton>();
            auto& tile = tileObject.AddComponent<TrackItem>();
            tile.button = button;
            tile.bg = tileObject.GetComponent<engine::Image>();
            tile.activeBorder = Panel(tileObject, "ActiveBorder", {0.0f, 0.0f}, {1.0f, 1.0f},
                                      engine::Color{1.0f, 0.8f, 0.25f, 0.35f})
                                    .gameObject();
            // The pulse runs only while the border is active, so ShowStatus starts and stops it by
            // switching that object.
            tile.activeBorder->AddComponent<ActiveBorderTween>();
            tile.levelText = Label(tileObject, "Level", {0.0f, 0.7f}, {1.0f, 0.95f}, 30);
            tile.levelText->SetFontStyle(engine::FontStyle::Bold);
            tile.rewardText = Label(tileObject, "Reward", {0.0f, 0.45f}, {1.0f, 0.65f}, 26);
            // A separate holder for the power text, since SetData switches off the text's parent;
            // placed directly on the tile, a level without a power requirement would hide the
            // whole tile.
            engine::GameObject& power =
                SelectionWidgets::Rect(tileObject, "PowerReq", {0.0f, 0.25f}, {1.0f, 0.42f})
                    .gameObject();
            tile.powerReqText = Label(power, "Value", {0.0f, 0.0f}, {1.0f, 1.0f}, 22);
            tile.completedMask = Panel(tileObject, "CompletedMask", {0.0f, 0.0f}, {1.0f, 1.0f},
                                       engine::Color{0.0f, 0.0f, 0.0f, 0.45f})
                                     .gameObject();
            engine::Text& done =
                Label(tileObject, "CompletedIcon", {0.0f, 0.02f}, {1.0f, 0.22f}, 24, "COMPLETED");
            tile.completedIcon = done.gameObject();
            engine::Text& open =
                Label(tileObject, "AvailableIcon", {0.0f, 0.02f}, {1.0f, 0.22f}, 24, "RACE");
            tile.availableIcon = open.gameObject();
            engine::Text& locked =
                Label(tileObject, "LockedIcon", {0.0f, 0.02f}, {1.0f, 0.22f}, 24, "LOCKED");
            tile.lockedIcon = locked.gameObject();
            tile.lockedImage = Panel(tileObject, "LockedImage", {0.04f, 0.84f}, {0.12f, 0.96f},
                                     engine::Color{0.6f, 0.6f, 0.65f, 1.0f})
                                   .gameObject()
                                   .GetComponent<engine::Image>();
            tile.notify = Panel(tileObject, "Notify", {0.86f, 0.86f}, {0.97f, 0.97f},
                                engine::Color{0.95f, 0.25f, 0.2f, 1.0f})
                              .gameObject();
            tileObject.SetActive(true);
            items.emplace_back(tile);
        }
    }

    engine::GameObject& controllerObject = engine::GameObject::Create("Controller");
    // Kept off while the references are filled in: Awake needs the arrows and OnEnable fills the
    // tiles at once, so switching it on must stay the last step.
    controllerObject.SetActive(false);
    controllerObject.transform().SetParent(&made.root->transform(), false);
    auto& screen = controllerObject.AddComponent<TrackSelectionScene>();
    screen.upbarParent = bar;
    screen.container = tiles;
    screen.sessionNameLabel = seasonName;
    screen.list = std::move(items);
    screen.btnNext = next;
    screen.btnPrevious = previous;
    controllerObject.SetActive(true);
}

void TrackSelectionScene::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
