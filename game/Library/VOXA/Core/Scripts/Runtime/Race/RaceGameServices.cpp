/*
 * Holds one pointer for each outside service the race calls, and small adapters that forward to
 * the game's own singletons. Four services fall back to their adapter when a setter gets null, so
 * their getters do not return null; the SDK and the game flow have no adapter and stay null until
 * something is registered. The pointers are shared by the whole program, so a replacement stays in
 * force until it is set again or Clear runs.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceGameServices.h"

#include <any>

#include "game/Data/Model/Level.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Manager/GameServiceLink.h"
#include "game/Scripts/User/UserInfo.h"

namespace VOXA {
namespace {

// The analytics hub is reached through the data layer's link to it.
class LinkedAnalytics final : public IAnalyticsHub {
public:
    void SendMessage(std::string_view metricName) override {
        GameServiceLink::SendMetric(metricName);
    }
    void HitCheckpoint(int levelIndex, int checkpointIndex) override {
        // Level 3 and checkpoint 2 give "lv3_cp_2". The joined string is a temporary that lives
        // until the call returns, so whoever receives the view must copy it to keep it.
        SendMessage("lv" + std::to_string(levelIndex) + "_cp_" + std::to_string(checkpointIndex));
    }
};

class NavigationPopups final : public ITutorialPopups {
public:
    void PopUp(const std::string& sceneName, const TutorialPopupData& data, float alpha) override {
        // The manager is looked up at each call, so a popup asked for while there is none is
        // dropped, not queued.
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(sceneName, std::any(data), nullptr, nullptr, alpha);
        }
    }
};

class UserProfileTutorials final : public IProfileTutorials {
public:
    bool IsTutorialCompleted(TutorialStepEnum step) const override {
        return UserInfo::Instance().IsTutorialCompleted(step);
    }
};

class GameBus final : public IMessageBus {
public:
    void Post(const std::string& subject) override { NotificationCenter::Instance().Post(subject); }
    void Post(const std::string& subject, const NotificationData& data) override {
        NotificationCenter::Instance().Post(subject, data);
    }
};

LinkedAnalytics defaultAnalytics;
NavigationPopups defaultPopups;
UserProfileTutorials defaultProfile;
GameBus defaultBus;

// These start out as the setters leave them after a null: four adapters and two empty pointers.
IAnalyticsHub* analytics_ = &defaultAnalytics;
ISDKLevelEvents* sdk_ = nullptr;
IGameFlowService* gameFlow_ = nullptr;
ITutorialPopups* popups_ = &defaultPopups;
IProfileTutorials* profile_ = &defaultProfile;
IMessageBus* bus_ = &defaultBus;

}  // namespace

IAnalyticsHub* RaceGameServices::analytics() {
    return analytics_;
}
ISDKLevelEvents* RaceGameServices::sdk() {
    return sdk_;
}
IGameFlowService* RaceGameServices::gameFlow() {
    return gameFlow_;
}
ITutorialPopups* RaceGameServices::tutorialPopups() {
    return popups_;
}
IProfileTutorials* RaceGameServices::profile() {
    return profile_;
}
IMessageBus* RaceGameServices::bus() {
    return bus_;
}

void RaceGameServices::SetAnalytics(IAnalyticsHub* service) {
    // Null selects the adapter instead of emptying the pointer, so callers keep reaching the
    // game's service after a replacement is withdrawn.
    analytics_ = service ? service : &defaultAnalytics;
}
void RaceGameServices::SetSDK(ISDKLevelEvents* service) {
    sdk_ = service;
}
void RaceGameServices::SetGameFlow(IGameFlowService* service) {
    gameFlow_ = service;
}
void RaceGameServices::SetTutorialPopups(ITutorialPopups* service) {
    popups_ = service ? service : &defaultPopups;
}
void RaceGameServices::SetProfile(IProfileTutorials* service) {
    profile_ = service ? service : &defaultProfile;
}
void RaceGameServices::SetBus(IMessageBus* service) {
    bus_ = service ? service : &defaultBus;
}

// Goes through the setters, so the rule for null stands in one place for each service.
void RaceGameServices::Clear() {
    SetAnalytics(nullptr);
    SetSDK(nullptr);
    SetGameFlow(nullptr);
    SetTutorialPopups(nullptr);
    SetProfile(nullptr);
    SetBus(nullptr);
}

int RaceGameServices::SelectedLevelIndex() {
    const IGameFlowService* flow = gameFlow();
    // A missing service and a missing selection both end as -1; callers have to test for it before
    // using the number as an index.
    const Data::Model::Level* level = flow ? flow->levelSelected() : nullptr;
    return level ? level->LevelIndex : -1;
}

void RaceGameServices::PostNitroChange(bool toggle) {
    if (IMessageBus* messages = bus()) {
        // The subject and the "toggle" key are plain text that listeners must match exactly.
        messages->Post("OnNitroChange", NotificationData{{"toggle", toggle}});
    }
}

}  // namespace VOXA
