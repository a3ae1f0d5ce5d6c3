/*
 * Lets the racing kit reach the game's singletons and static helpers through the kit's abstract
 * interfaces. The adapters hold no state: a call goes straight on to its target, with types
 * converted where the two sides differ. Where the target is a manager or screen that may be
 * absent, the adapter tests the pointer first and then does nothing or gives a neutral answer.
 * Services gathers the adapters into one set, and Install hands it to the kit before wiring up the
 * rest of the race.
 */
#include "game/Scenes/GameServiceSet.h"

#include <any>
#include <string>
#include <variant>

#include "game/Data/Model/UpgradeBikeType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelBikes.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/GameScene/RaceFlowScenes.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelMaker.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scripts/Cheat/CheatToolsCommands.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Core/RagdollEnabler.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/GameServiceLink.h"
#include "game/Scripts/Singleton/VirtualCameraHelper.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

// The countdown's camera shots go to the race camera through the game's timeline helper.
class VirtualCameras final : public VOXA::IVirtualCameraHelper {
public:
    void SetCameraBrain(engine::PlayableDirector& director, engine::CameraBrain* brain) override {
        GameSDK::Singleton::VirtualCameraHelper::SetCameraBrain(director, brain);
    }
};

class Bus final : public VOXA::INotificationCenter {
public:
    void Post(const std::string& subject) override { NotificationCenter::Instance().Post(subject); }
    // Rebuilds the kit's payload entry by entry as NotificationData, under the same keys. The
    // visitor is generic, so NotificationValue must be constructible from every type the payload's
    // variant can hold; adding one that doesn't fit stops the build here.
    void Post(const std::string& subject, const VOXA::BusPayload& payload) override {
        NotificationData data;
        for (const auto& entry : payload) {
            std::visit([&](auto plain) { data.Set(entry.first, NotificationValue(plain)); },
                       entry.second);
        }
        NotificationCenter::Instance().Post(subject, data);
    }
};

class Navigation final : public VOXA::IZebSceneManager {
public:
    // The step travels as a TutorialPopupData inside the std::any. Since any_cast matches the
    // exact type, a popup that reads it must ask for TutorialPopupData, not for the enum. Without
    // a navigation manager the request is dropped.
    void PopUp(const std::string& sceneName, TutorialStepEnum step, float alpha) override {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(sceneName, std::any(TutorialPopupData(step)), nullptr, nullptr,
                              alpha);
        }
    }
    // The empty std::any stands for no data, so a reader has to test has_value() before it casts.
    void PopUpWithoutData(const std::string& sceneName, float alpha) override {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(sceneName, std::any(), nullptr, nullptr, alpha);
        }
    }
    // The flag is stored as a plain bool; a cast to int on the reading side would fail.
    void PopUpWithFlag(const std::string& sceneName, bool flag, float alpha) override {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(sceneName, std::any(flag), nullptr, nullptr, alpha);
        }
    }
    // With no manager there is no popup to match, so the answer is false.
    bool IsCurrentPopup(const std::string& sceneName) const override {
        const ZebSceneManager* navigation = ZebSceneManager::Instance();
        return navigation != nullptr && navigation->IsCurrentPopup(sceneName);
    }
    void Close() override {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->Close(false, nullptr);
        }
    }
};

class Random final : public VOXA::IGlobalFunction {
public:
    // The bounds go on unchanged, so whether max itself can come up is decided by
    // GlobalFunction::RandomInt.
    int RandomInt(int min, int max) override { return GlobalFunction::RandomInt(min, max); }
};

// The analytics hub is reached through the data layer's link to it.
class Analytics final : public VOXA::IAnalyticManager {
public:
    void SendMessage(std::string_view metricName) override {
        GameServiceLink::SendMetric(metricName);
    }
    // Builds the metric name from both indices as given, with no shift or padding: level 3 and
    // checkpoint 2 send "lv3_cp_2". The temporary string lives until SendMessage returns, which
    // covers the string_view parameter for the length of the call.
    void HitCheckpoint(int levelIndex, int checkpointIndex) override {
        SendMessage("lv" + std::to_string(levelIndex) + "_cp_" + std::to_string(checkpointIndex));
    }
};

class Sdk final : public VOXA::ISDKManager {
public:
    void PushStartLevelAnalytics(int level) override {
        QuenloSDK::SDKManager::PushStartLevelAnalytics(level);
    }
    void PushWinLevelAnalytics(int level) override {
        QuenloSDK::SDKManager::PushWinLevelAnalytics(level);
    }
    void PushCompletedLevelAttribution(int level) override {
        QuenloSDK::SDKManager::PushCompletedLevelAttribution(level);
    }
};

class RemoteValues final : public VOXA::IQNData {
public:
    bool UseNitro() override { return QuenloSDK::QN_Data::UseNitro(); }
    int RefillNitro() override { return QuenloSDK::QN_Data::RefillNitro(); }
};

// The game-flow service: the level launched last and the ad gateway.
class Flow final : public VOXA::IGameService {
public:
    // Gives no value while no level is selected, which a caller can tell apart from a level whose
    // index is 0.
    std::optional<int> levelSelectedIndex() const override {
        const auto& level = GameService::Instance().levelSelected;
        return level ? std::optional<int>(level->LevelIndex) : std::nullopt;
    }
    void ShowAdInter() override { GameService::Instance().ShowAdInter(nullptr, false); }
    // The callback is moved on to the ad call, so this adapter keeps nothing that could run later.
    void ShowAdInterThen(std::function<void(bool)> callback, bool isResume) override {
        GameService::Instance().ShowAdInter(std::move(callback), isResume);
    }
};

// The race host screen that is open.
class RaceScreen final : public VOXA::IGameScene {
public:
    void ActiveSpeedLine(bool isShow) override {
        if (GameScene* screen = GameScene::Instance()) {
            screen->ActiveSpeedLine(isShow);
        }
    }
};

class Profile final : public VOXA::IUserInfo {
public:
    bool IsTutorialCompleted(TutorialStepEnum step) const override {
        return UserInfo::Instance().IsTutorialCompleted(step);
    }
    // No current bike gives no value instead of 0, so a missing bike can't be mistaken for a real
    // stat.
    std::optional<int> CurrentBikeMaxSpeed() const override {
        const UserBikeData* bike = UserInfo::Instance().CurrentBike();
        if (bike == nullptr) {
            return std::nullopt;
        }
        return bike->GetUpgradeStatByType(UpgradeBikeType::MaxSpeed);
    }
    int Cash() const override { return UserInfo::Instance().Cash(); }
    void SetCash(int cash) override { UserInfo::Instance().SetCash(cash); }
    int Level() const override { return UserInfo::Instance().level; }
    void SetLevel(int level) override { UserInfo::Instance().level = level; }
    // Gives 0 while there is no DataManager, so a caller that divides by the count or wraps around
    // it must handle 0 first.
    int LevelCount() const override {
        const DataManager* data = DataManager::Instance();
        return data ? data->MaxLevel() : 0;
    }
};

class Levels final : public VOXA::ILevelBuilder {
public:
    Made MakeLevel(int level, const std::filesystem::path& levelsFolder, engine::GameObject& parent,
                   bool render, std::string& error) override {
        // An empty levelsFolder is passed on as an empty path. Joining it to the file name would
        // give a bare relative name, which would be looked up in the working directory.
        const MadeLevel made =
            MakeLevelObject(LevelLibrary::ResourcePath(level),
                            levelsFolder.empty() ? std::filesystem::path()
                                                 : levelsFolder / LevelTemplateFileName(level),
                            parent, render, error);
        // A missing level always leaves a message in error. With a folder given, a text already
        // there is kept, as it may say more; without a folder it is replaced, so level 7 reports
        // "level 7 has no track". When a level was made, error is not touched here.
        if (made.level == nullptr && (levelsFolder.empty() || error.empty())) {
            error = "level " + std::to_string(level) + " has no track";
        }
        return {made.level, made.track};
    }
};

}  // namespace

// The adapters are function-local statics, built on the first call. Later calls return the same
// addresses, so the raw pointers in the set stay good however often it is requested.
VOXA::GameServices::Set GameServiceSet::Services() {
    static Bus bus;
    static Navigation navigation;
    static Random random;
    static Analytics analytics;
    static Sdk sdk;
    static RemoteValues remoteValues;
    static Flow flow;
    static Profile profile;
    static Levels levels;
    static VirtualCameras virtualCameras;
    static RaceScreen raceScreen;
    // Designated initializers must follow the order in which Set declares its fields, so a new
    // service has to be inserted at the matching place.
    return {.notificationCenter = &bus,
            .zebSceneManager = &navigation,
            .globalFunction = &random,
            .analyticManager = &analytics,
            .sdkManager = &sdk,
            .qnData = &remoteValues,
            .gameService = &flow,
            .userInfo = &profile,
            .gameScene = &raceScreen,
            .levelBuilder = &levels,
            .virtualCameraHelper = &virtualCameras};
}

// The bot speed is handed over as a function, not a number: each call of it reads the remote value
// anew, where a number taken here would stay frozen at its start-up value.
void GameServiceSet::Install() {
    VOXA::GameServices::Install(Services());
    // The race launch's screens: mode and track selection and the race host.
    RaceFlowScenes::Install();
    // The game's parts on every racing bike: the rider's ragdoll switch.
    VOXA::TorvelBikes::SetDressing([](engine::GameObject& bike) { RagdollEnabler::AddTo(bike); });
    // The AI riders' throttle follows the remote bot-speed multiple (100 until one is fetched).
    VOXA::AIInput::SetBotSpeedMultipleSource([] { return QuenloSDK::QN_Data::BotSpeedMultiple(); });
    CheatToolsCommands::Register();
}
