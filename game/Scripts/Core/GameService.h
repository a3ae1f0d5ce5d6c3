#pragma once
// The game-flow service: the race launches (a level row turned into the racing kit's shared
// session of its mode, then the race screen "GameScene"), the ad gateway (rewarded ads behind a
// connectivity check, interstitials behind the remove-ads flag, the pacing delay and the short
// "ads break" popup, and the counter that offers the no-ads bundle after enough interstitials)
// and the queue of popups screens ask for while busy. One instance for the run; main thread only.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Data/Model/Level.h"
#include "game/Data/Model/RewardItem.h"

class GameService {
public:
    // The knock-out challenge's session timer.
    static constexpr float kChallengeTimeLimitSeconds = 15.0f;

    static GameService& Instance();

    // levelSelected's 0-based LevelIndex, kept in step with it; none until a launch.
    std::optional<int> levelSelectedIndex;
    // The level row of the race launched last; none until a launch.
    std::optional<Data::Model::Level> levelSelected;
    // The menu music has been started since the last race launch.
    bool isBGM = false;
    // Names of the popups waiting to be opened, the last pushed at the back.
    std::vector<std::string> StackPopUp;

    // Race launches: a campaign race on the level (addScene false restarts on the open race
    // screen), a knock-out race on a random late level, and their common set-up.
    void StartCampaign(const Data::Model::Level& selected, bool addScene);
    void StartChallenge();
    void InitRace(const Data::Model::Level& selected, bool addScene);

    // Opens "RewardPopup" with the items and texts; cb runs when it closes.
    void ShowRewards(std::vector<Data::Model::RewardItem> items, std::function<void()> cb,
                     std::string title, std::string desc, std::string nameBtn);
    // The popup queue: screens push names while busy and flush them when they show; the rating
    // popup always opens last.
    void AddPopUp(const std::string& scenePath);
    void ShowPopUps();

    // callback(true) once the reward is earned, (false) when no ad could be shown or it was
    // closed before the reward was paid.
    void ShowAdRewarded(std::function<void(bool)> callback);
    // The callback may be empty; when given it is called once with the outcome in every case
    // (false when no ad was shown, the mediation refusing it at show time included).
    void ShowAdInter(std::function<void(bool)> callback, bool isResume);
    void IncreaseAdInterCount();

    bool IsShowInternetPopup(int index);
    static std::vector<int> ParseLevelRequireInternet(const std::string& levels);

    // What the screens above the service lend it: the race screen that is open (a restart
    // without adding it) and the top overlay's no-internet popup.
    struct Screens {
        std::function<void(const Data::Model::Level&)> startSelectedLevel;
        std::function<void()> showInternetPopup;
    };
    static void SetScreens(Screens screens);

    // Short texts for the player ("No ads available"); the top overlay installs its toasts.
    static void SetToast(std::function<void(const std::string&)> toast);
    static void Toast(const std::string& text);
    // A fresh service (tests).
    static void ResetForTests();
};
