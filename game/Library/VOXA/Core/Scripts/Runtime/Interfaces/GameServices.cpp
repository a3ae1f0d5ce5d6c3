/*
 * Keeps one program-wide set of pointers to the services the game supplies and hands them out by
 * accessor. Install() replaces the whole set; each accessor passes its pointer through Reach(),
 * which logs a missing service once and still returns null. Callers therefore test the result and
 * skip their call, as the two helpers at the end do.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"

#include <array>

#include "engine/core/Log.h"

namespace VOXA {
namespace {

// Indexes both kNames and reported, so a new service needs its entry at the same position here and
// in kNames, before kSlotCount.
enum Slot {
    kNotificationCenter,
    kZebSceneManager,
    kGlobalFunction,
    kAnalyticManager,
    kSDKManager,
    kQNData,
    kGameService,
    kUserInfo,
    kGameScene,
    kLevelBuilder,
    kVirtualCameraHelper,
    kSlotCount
};

constexpr std::array<const char*, kSlotCount> kNames{
    "NotificationCenter", "ZebSceneManager", "GlobalFunction",     "AnalyticManager",
    "SDKManager",         "QN_Data",         "GameService",        "UserInfo",
    "GameScene",          "LevelBuilder",    "VirtualCameraHelper"};

GameServices::Set installed;
std::array<bool, kSlotCount> reported{};

// The flag per slot keeps a service that is asked for every frame from filling the log.
template <class T>
T* Reach(T* service, Slot slot) {
    if (service == nullptr && !reported[slot]) {
        reported[slot] = true;
        engine::Log::Warning(std::string("[VOXA] The game service ") + kNames[slot] +
                             " is not installed: its calls are skipped.");
    }
    return service;
}

}  // namespace

void GameServices::Install(const Set& services) {
    // Only the pointers are copied, so the services must stay alive while they are installed.
    // Clearing the flags lets a service missing from the new set be reported again.
    installed = services;
    reported.fill(false);
}

// Does not go through Reach(), so looking for a service here logs no warning.
const GameServices::Set& GameServices::Installed() {
    return installed;
}

INotificationCenter* GameServices::NotificationCenter() {
    return Reach(installed.notificationCenter, kNotificationCenter);
}
IZebSceneManager* GameServices::ZebSceneManager() {
    return Reach(installed.zebSceneManager, kZebSceneManager);
}
IGlobalFunction* GameServices::GlobalFunction() {
    return Reach(installed.globalFunction, kGlobalFunction);
}
IAnalyticManager* GameServices::AnalyticManager() {
    return Reach(installed.analyticManager, kAnalyticManager);
}
ISDKManager* GameServices::SDKManager() {
    return Reach(installed.sdkManager, kSDKManager);
}
IQNData* GameServices::QNData() {
    return Reach(installed.qnData, kQNData);
}
IGameService* GameServices::GameService() {
    return Reach(installed.gameService, kGameService);
}
IUserInfo* GameServices::UserInfo() {
    return Reach(installed.userInfo, kUserInfo);
}
IGameScene* GameServices::GameScene() {
    return Reach(installed.gameScene, kGameScene);
}
ILevelBuilder* GameServices::LevelBuilder() {
    return Reach(installed.levelBuilder, kLevelBuilder);
}

IVirtualCameraHelper* GameServices::VirtualCameraHelper() {
    return Reach(installed.virtualCameraHelper, kVirtualCameraHelper);
}

int GameServices::SelectedLevelIndex() {
    const IGameService* flow = GameService();
    const std::optional<int> level = flow ? flow->levelSelectedIndex() : std::nullopt;
    // -1 stands for both cases: no game service, or a service with no level selected.
    return level.value_or(-1);
}

void GameServices::PostNitroChange(bool toggle) {
    if (INotificationCenter* bus = NotificationCenter()) {
        bus->Post("OnNitroChange", BusPayload{{"toggle", toggle}});
    }
}

}  // namespace VOXA
