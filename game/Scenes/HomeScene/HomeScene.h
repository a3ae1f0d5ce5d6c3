#pragma once
// "HomeScene", the bottom of the menus' screen stack: its buttons lead to the mode selection,
// the garage, the shop and the daily rewards (its top bar to the settings); it starts the menu
// music, keeps the garage stage behind it (made when the home screen gains the focus and none
// exists), starts the banner two seconds after it first wakes, re-checks connectivity and opens its
// automatic popups when they are due (first tutorial step, rating, beginner bundle, daily rewards)
// through the game-flow service's popup queue.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class NotificationData;
class UpBarParent;

class HomeScene final : public ZebController {
public:
    // Where the menu playlist is registered.
    static constexpr const char* kPlaylistPath = "Music/Menu";
    // Scaled seconds between two looks at whether the beginner bundle is due.
    static constexpr float kBundleCheckSeconds = 60.0f;
    static constexpr float kDelayLoadAdsSeconds = 2.0f;

    std::shared_ptr<const VOXA::SoundList> playlist;
    engine::Ref<engine::GameObject> btnDailyReward;
    engine::Ref<UpBarParent> upbarParent;
    engine::Ref<engine::GameObject> recommendObject;
    float elapsedTime = 0.0f;

    // Buttons.
    void OnDailyReward();
    void OnModeSelection();
    void OnShop();
    void OnGarage();
    void OnNoAdsBundlePopup();
    void OnBeginnerPopup();

    // The handler of "CheckDailyReward" {"show": bool}.
    void CheckDailyReward(const NotificationData& data);
    void CheckRatingPopup();
    void CheckBeginnerBundle(bool showPopup);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFocus(bool isFocus) override;
    void OnAnimEnded() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Builds the screen's scene (layout and bindings) and registers it under its name.
    static void BuildScene();
    static void RegisterScene();

private:
    engine::Routine DelayLoadAds();
    void StartPlaylist();
    void OnTutorialComplete(const NotificationData& data);
    void OnBuyShopProduct();

    bool subscribedDaily_ = false;
};
