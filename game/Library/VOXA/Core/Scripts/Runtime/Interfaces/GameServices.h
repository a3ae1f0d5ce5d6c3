#pragma once
// The one set of services the racing kit and the vehicle package reach in the game around them,
// by the names the game gives them: the message bus, the navigation's popups and the random helper
// (game framework); the analytics hub, the SDK's level events and remote values, the game-flow
// service and the player profile (game data and services); the race host screen and the level
// builder (game screens). The kit declares what it needs here and nothing of the game; the
// program installs every service the game has once at start-up (Install), and tests install their
// fakes. A service not installed reads as none: its call is skipped (or given its documented
// default) and the first such call logs a warning, once per service until the next Install.
// Installed objects are not owned here; whoever installs them installs another set (or Uninstall)
// before they end. Main thread only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/TutorialStepEnum.h"

namespace engine {
class CameraBrain;
class GameObject;
class PlayableDirector;
}  // namespace engine

namespace VOXA {

class Track;

// A bus payload as the kit posts it: fixed key names, each with an int or a bool.
using BusValue = std::variant<int, bool>;
using BusPayload = std::vector<std::pair<std::string, BusValue>>;

// NotificationCenter.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;
    virtual void Post(const std::string& subject) = 0;
    virtual void Post(const std::string& subject, const BusPayload& data) = 0;
};

// ZebSceneManager::PopUp for the tutorial popup, with its TutorialPopupData and no callbacks
//; skipped by the game while there is no navigation manager.
class IZebSceneManager {
public:
    virtual ~IZebSceneManager() = default;
    virtual void PopUp(const std::string& sceneName, TutorialStepEnum step, float alpha) = 0;
    // The race screens' popups: ZebSceneManager::PopUp with no data, or with one boxed bool
    // (the result popup's first-win flag), and no callbacks.
    virtual void PopUpWithoutData(const std::string& /*sceneName*/, float /*alpha*/) {}
    virtual void PopUpWithFlag(const std::string& /*sceneName*/, bool /*flag*/, float /*alpha*/) {}
    virtual bool IsCurrentPopup(const std::string& /*sceneName*/) const { return false; }
    // ZebSceneManager::Close: the top popup, not immediate, no callback.
    virtual void Close() {}
};

// GlobalFunction.
class IGlobalFunction {
public:
    virtual ~IGlobalFunction() = default;
    // min <= result < max, from the engine's shared random source.
    virtual int RandomInt(int min, int max) = 0;
};

// AnalyticManager.
class IAnalyticManager {
public:
    virtual ~IAnalyticManager() = default;
    virtual void SendMessage(std::string_view metricName) = 0;
    // The metric "lv{0}_cp_{1}" with the two numbers.
    virtual void HitCheckpoint(int levelIndex, int checkpointIndex) = 0;
};

// SDKManager's level events.
class ISDKManager {
public:
    virtual ~ISDKManager() = default;
    virtual void PushStartLevelAnalytics(int level) = 0;
    virtual void PushWinLevelAnalytics(int /*level*/) {}
    virtual void PushCompletedLevelAttribution(int /*level*/) {}
};

// QuenloSDK::QN_Data's remote values.
class IQNData {
public:
    virtual ~IQNData() = default;
    virtual bool UseNitro() = 0;
    // Seconds of nitro refill.
    virtual int RefillNitro() = 0;
};

// GameService.
class IGameService {
public:
    virtual ~IGameService() = default;
    // levelSelected's LevelIndex (0-based), or none when no level is selected.
    virtual std::optional<int> levelSelectedIndex() const = 0;
    // ShowAdInter, neither resuming nor with a callback.
    virtual void ShowAdInter() = 0;
    // ShowAdInter with a callback (its flag: whether an ad was shown), called once the gateway
    // is done, at once when no interstitial may be shown. A game-flow service without its own
    // asks for the plain interstitial and calls back at once.
    virtual void ShowAdInterThen(std::function<void(bool)> callback, bool /*isResume*/) {
        ShowAdInter();
        if (callback) {
            callback(false);
        }
    }
};

// UserInfo.
class IUserInfo {
public:
    virtual ~IUserInfo() = default;
    virtual bool IsTutorialCompleted(TutorialStepEnum step) const = 0;
    // CurrentBike's GetUpgradeStatByType(MaxSpeed) in km/h; none without a current bike.
    virtual std::optional<int> CurrentBikeMaxSpeed() const = 0;
    // The profile's cash; setting it posts the cash-changed subject.
    virtual int Cash() const { return 0; }
    virtual void SetCash(int /*cash*/) {}
    // The highest campaign level open, from 1, and the number of campaign levels there are
    // (0 when not known).
    virtual int Level() const { return 0; }
    virtual void SetLevel(int /*level*/) {}
    virtual int LevelCount() const { return 0; }
};

// GameScene, the race host screen.
class IGameScene {
public:
    virtual ~IGameScene() = default;
    virtual void ActiveSpeedLine(bool isShow) = 0;
};

// The level builder's templates "Level/Level_{n}", as the race host screen makes a
// level; the headless race stands in for that screen.
class ILevelBuilder {
public:
    virtual ~ILevelBuilder() = default;
    struct Made {
        engine::GameObject* level = nullptr;
        Track* track = nullptr;
    };
    // Makes level `level` under `parent`, read from its template file in `levelsFolder` when that
    // is set, else from the registered level, with the road colliders the bikes ride on; the
    // road meshes are drawn only when `render` (off for a race nobody watches). No level (and
    // `error`) when it cannot; a level without a track gives the level and no track.
    virtual Made MakeLevel(int level, const std::filesystem::path& levelsFolder,
                           engine::GameObject& parent, bool render, std::string& error) = 0;
};

// VirtualCameraHelper: binds a timeline's virtual-camera tracks to a brain.
class IVirtualCameraHelper {
public:
    virtual ~IVirtualCameraHelper() = default;
    virtual void SetCameraBrain(engine::PlayableDirector& director, engine::CameraBrain* brain) = 0;
};

class GameServices {
public:
    static constexpr const char* kTutorialPopup = "TutorialPopup";
    static constexpr float kTutorialPopupAlpha = 0.35f;

    struct Set {
        INotificationCenter* notificationCenter = nullptr;
        IZebSceneManager* zebSceneManager = nullptr;
        IGlobalFunction* globalFunction = nullptr;
        IAnalyticManager* analyticManager = nullptr;
        ISDKManager* sdkManager = nullptr;
        IQNData* qnData = nullptr;
        IGameService* gameService = nullptr;
        IUserInfo* userInfo = nullptr;
        IGameScene* gameScene = nullptr;
        ILevelBuilder* levelBuilder = nullptr;
        IVirtualCameraHelper* virtualCameraHelper = nullptr;
    };

    // Replaces the whole set; every missing service warns again on its next use.
    static void Install(const Set& services);
    static void Uninstall() { Install({}); }
    static const Set& Installed();

    // Each service, or none (with the warning once) when it is not installed.
    static INotificationCenter* NotificationCenter();
    static IZebSceneManager* ZebSceneManager();
    static IGlobalFunction* GlobalFunction();
    static IAnalyticManager* AnalyticManager();
    static ISDKManager* SDKManager();
    static IQNData* QNData();
    static IGameService* GameService();
    static IUserInfo* UserInfo();
    static IGameScene* GameScene();
    static ILevelBuilder* LevelBuilder();
    static IVirtualCameraHelper* VirtualCameraHelper();

    // Shortcuts used by the race parts and the bike.
    // The selected level's 0-based index, or -1 when no level is selected.
    static int SelectedLevelIndex();
    // "OnNitroChange" with {"toggle": toggle} on the bus.
    static void PostNitroChange(bool toggle);
};

}  // namespace VOXA
