#include "app/ScreenRoute.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace app {
namespace {

// Seconds of game time the race screen is given to load its level and start the race before
// a popup of the race opens over it (its loading bar takes four).
constexpr float kRaceSettleSeconds = 6.0f;

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A screen stands also under the popups the game opens over it by itself (a first visit's
// tutorial).
bool Stands(const std::string& scene) {
    const ZebSceneManager* navigation = ZebSceneManager::Instance();
    return navigation != nullptr && !navigation->IsBusy() &&
           (navigation->IsCurrentPopup(scene) || navigation->IsCurrentScreen(scene));
}

}  // namespace

ScreenRoute& ScreenRoute::Begin(const std::string& target) {
    engine::GameObject& object = engine::GameObject::Create("ScreenRoute");
    engine::DontDestroyOnLoad(object);
    auto& route = object.AddComponent<ScreenRoute>();
    route.target_ = target;
    route.steps_ = StepsTo(target);
    return route;
}

std::vector<ScreenRoute::Step> ScreenRoute::StepsTo(const std::string& target) {
    // The survey comes after the loading screen by itself on a first launch (with the remote
    // switch at its default), and the tutorial's first step over home, on a fresh profile.
    if (target == ScenePath::LoadDataScene || target == ScenePath::HomeScene ||
        target == ScenePath::SurveyScene || target == ScenePath::TutorialPopup) {
        return {};
    }
    if (target == ScenePath::GameScene) {
        return {{Kind::Race, ScenePath::GameScene}};
    }
    if (target == ScenePath::PausePopup || target == ScenePath::ResultPopup ||
        target == ScenePath::FullResultPopup) {
        return {{Kind::Race, ScenePath::GameScene},
                {Kind::Wait, "", kRaceSettleSeconds},
                {Kind::PopUp, target}};
    }
    if (EndsWith(target, "Popup")) {
        return {{Kind::PopUp, target}};
    }
    if (target == ScenePath::TrackSelectionScene) {
        return {{Kind::AddScreen, ScenePath::ModeSelectionScene},
                {Kind::AddScreen, ScenePath::TrackSelectionScene}};
    }
    return {{Kind::AddScreen, target}};
}

std::string ScreenRoute::Showing() {
    const ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation == nullptr || navigation->CurrentStack().empty()) {
        return "nothing";
    }
    std::string showing = navigation->CurrentStack().back();
    if (!navigation->PopupStack().empty()) {
        showing += " + " + navigation->PopupStack().back();
    }
    return showing;
}

bool ScreenRoute::Reached(const Step& step) const {
    if (step.kind == Kind::Wait) {
        return engine::Time::time() >= waitUntil_;
    }
    return Stands(step.scene);
}

void ScreenRoute::Take(Step& step) {
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    switch (step.kind) {
        case Kind::AddScreen:
            navigation->AddScreen(step.scene);
            break;
        case Kind::PopUp:
            navigation->PopUp(step.scene);
            break;
        case Kind::Wait:
            waitUntil_ = engine::Time::time() + step.seconds;
            break;
        case Kind::Race: {
            // The player's current campaign level, as the track selection would start it.
            const DataManager* data = DataManager::Instance();
            const int index = std::max(0, UserInfo::Instance().level - 1);
            const auto level = data ? data->GetLevel(index) : nullptr;
            if (level == nullptr) {
                engine::Log::Error("--screen: no level to race");
                break;
            }
            GameService::Instance().StartCampaign(*level, true);
            break;
        }
    }
}

void ScreenRoute::Update() {
    const ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation == nullptr || navigation->IsBusy()) {
        return;
    }
    // A first launch shows the survey before home; the survey closes itself into home, but
    // its stand-in would not: the route leaves it as the survey's own button does.
    if (target_ != ScenePath::SurveyScene && Stands(ScenePath::SurveyScene) &&
        dynamic_cast<PlaceholderSceneController*>(
            navigation->GetController(ScenePath::SurveyScene)) != nullptr) {
        engine::Time::SetTimeScale(1.0f);
        ZebSceneManager::Instance()->Screen(ScenePath::HomeScene);
        return;
    }
    // A fresh profile's screens open the tutorial's steps by themselves; the route is not the
    // player and does not take the tutorial: it puts each step aside and goes its own way.
    if (target_ != ScenePath::TutorialPopup && Stands(ScenePath::TutorialPopup)) {
        ZebSceneManager::Instance()->ClosePopUp(ScenePath::TutorialPopup);
        return;
    }
    if (next_ >= steps_.size()) {
        return;
    }
    // Every route starts at the home screen, where the loading screen leads.
    if (next_ == 0 && !taken_ && !Stands(ScenePath::HomeScene)) {
        return;
    }
    Step& step = steps_[next_];
    if (!taken_) {
        Take(step);
        taken_ = true;
        return;
    }
    if (Reached(step)) {
        ++next_;
        taken_ = false;
    }
}

bool ScreenRoute::Arrived() const {
    return next_ >= steps_.size() && Stands(target_);
}

}  // namespace app
