#pragma once
// The game's services as the race core calls them: the analytics hub, the SDK's level events,
// the game-flow service's selected level, the tutorial popup opened through the navigation
// manager, the profile's tutorial records and the message bus. Each is an interface with a
// default that reaches the game's own service where it stands (the bus, the profile, the
// navigation manager, the data layer's analytics link) and none where the service is not built
// (the SDK manager, the game-flow service's level): a call to a service that is none is
// skipped. Tests and later services put their own in with Set...; registered objects are not
// owned here and must be unregistered (Set...(nullptr) restores the default) before they end.
// Main thread only.
#include <string>
#include <string_view>

#include "game/Scripts/User/TutorialStepEnum.h"

class NotificationData;
struct TutorialPopupData;
namespace Data::Model {
class Level;
}

namespace VOXA {

// AnalyticManager.
class IAnalyticsHub {
public:
    virtual ~IAnalyticsHub() = default;
    virtual void SendMessage(std::string_view metricName) = 0;
    // The metric "lv{0}_cp_{1}" with the two numbers.
    virtual void HitCheckpoint(int levelIndex, int checkpointIndex) = 0;
};

// SDKManager's level events (present only while the SDK manager exists).
class ISDKLevelEvents {
public:
    virtual ~ISDKLevelEvents() = default;
    virtual void PushStartLevelAnalytics(int level) = 0;
};

// GameService, as far as the race reads it.
class IGameFlowService {
public:
    virtual ~IGameFlowService() = default;
    // The level being raced; none when no level is selected.
    virtual const Data::Model::Level* levelSelected() const = 0;
};

// ZebSceneManager::PopUp for the tutorial popup, with no callbacks.
class ITutorialPopups {
public:
    virtual ~ITutorialPopups() = default;
    virtual void PopUp(const std::string& sceneName, const TutorialPopupData& data,
                       float alpha) = 0;
};

// UserInfo's tutorial records.
class IProfileTutorials {
public:
    virtual ~IProfileTutorials() = default;
    virtual bool IsTutorialCompleted(TutorialStepEnum step) const = 0;
};

// NotificationCenter.
class IMessageBus {
public:
    virtual ~IMessageBus() = default;
    virtual void Post(const std::string& subject) = 0;
    virtual void Post(const std::string& subject, const NotificationData& data) = 0;
};

class RaceGameServices {
public:
    static constexpr const char* kTutorialPopup = "TutorialPopup";
    static constexpr float kTutorialPopupAlpha = 0.35f;

    // None means: skip the call.
    static IAnalyticsHub* analytics();
    static ISDKLevelEvents* sdk();
    static IGameFlowService* gameFlow();
    static ITutorialPopups* tutorialPopups();
    static IProfileTutorials* profile();
    static IMessageBus* bus();

    static void SetAnalytics(IAnalyticsHub* service);
    static void SetSDK(ISDKLevelEvents* service);
    static void SetGameFlow(IGameFlowService* service);
    static void SetTutorialPopups(ITutorialPopups* service);
    static void SetProfile(IProfileTutorials* service);
    static void SetBus(IMessageBus* service);

    // Back to the defaults.
    static void Clear();

    // Shortcuts used by the race parts.
    // The selected level's 0-based index, or -1 when no level is selected.
    static int SelectedLevelIndex();
    static void PostNitroChange(bool toggle);
};

}  // namespace VOXA
