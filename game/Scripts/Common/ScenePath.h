#pragma once
// The names of every screen and popup. Each is also the name of the engine scene that holds
// the screen and of that scene's root object, which is how the navigation finds it.
#include <array>
#include <string_view>

struct ScenePath {
    static constexpr const char* LoadDataScene = "LoadDataScene";
    static constexpr const char* HomeScene = "HomeScene";
    static constexpr const char* SurveyScene = "SurveyScene";
    static constexpr const char* ModeSelectionScene = "ModeSelectionScene";
    static constexpr const char* TrackSelectionScene = "TrackSelectionScene";
    static constexpr const char* GarageScene = "GarageScene";
    static constexpr const char* CustomizeScene = "CustomizeScene";
    static constexpr const char* RacerScene = "RacerScene";
    static constexpr const char* UpgradeScene = "UpgradeScene";
    static constexpr const char* GameScene = "GameScene";
    static constexpr const char* ShopScene = "ShopScene";
    static constexpr const char* DailyRewardScene = "DailyRewardScene";
    static constexpr const char* NotEnoughCashPopup = "NotEnoughCashPopup";
    static constexpr const char* NotEnoughPRPopup = "NotEnoughPRPopup";
    static constexpr const char* PausePopup = "PausePopup";
    static constexpr const char* ResultPopup = "ResultPopup";
    static constexpr const char* FullResultPopup = "FullResultPopup";
    static constexpr const char* SettingsPopup = "SettingsPopup";
    static constexpr const char* RatingPopup = "RatingPopup";
    static constexpr const char* NoAdsBundlePopup = "NoAdsBundlePopup";
    static constexpr const char* BeginnerBundlePopup = "BeginnerBundlePopup";
    static constexpr const char* TutorialPopup = "TutorialPopup";
    static constexpr const char* IntroChallengePopup = "IntroChallengePopup";
    static constexpr const char* RewardPopup = "RewardPopup";
    static constexpr const char* AdsBreakPopup = "AdsBreakPopup";
    static constexpr const char* NoInternetPopup = "NoInternetPopup";
    static constexpr const char* FinishPopup = "FinishPopup";
    static constexpr const char* InternetPopup = "InternetPopup";
    static constexpr const char* PreLoadScene = "PreLoadScene";
    static constexpr const char* VevoraRuroVoduzor = "VevoraRuroVoduzor";

    // Every name above, in declaration order.
    static constexpr std::array<std::string_view, 30> All = {
        LoadDataScene,       HomeScene,         SurveyScene,         ModeSelectionScene,
        TrackSelectionScene, GarageScene,       CustomizeScene,      RacerScene,
        UpgradeScene,        GameScene,         ShopScene,           DailyRewardScene,
        NotEnoughCashPopup,  NotEnoughPRPopup,  PausePopup,          ResultPopup,
        FullResultPopup,     SettingsPopup,     RatingPopup,         NoAdsBundlePopup,
        BeginnerBundlePopup, TutorialPopup,     IntroChallengePopup, RewardPopup,
        AdsBreakPopup,       NoInternetPopup,   FinishPopup,         InternetPopup,
        PreLoadScene,        VevoraRuroVoduzor,
    };
};
