/*
 * Gives posters and subscribers one shared spelling for each message subject. NotificationCenter
 * looks subjects up by their text, not by the constant, so a misspelt literal raises no error and
 * simply reaches nobody.
 */
#pragma once
// The subject names of the message bus. Each subject is always posted on one channel: with a
// payload or without one (see NotificationCenter). Two field names differ from their text.

struct NT {
    // The texts have to stay different from one another: two constants with equal text would share
    // one subscriber list, and each post would reach the subscribers of both.
    static constexpr const char* OnAOAOpened = "OnAOAOpened";
    // The text is "UpdateIsland", so a subscriber that writes out "UnlockIsland" by hand would not
    // hear this subject.
    static constexpr const char* UnlockIsland = "UpdateIsland";
    static constexpr const char* UpdateResource = "UpdateResource";
    // Here the text is "UpdateSound"; use the constant instead of typing the name.
    static constexpr const char* UpdateAudio = "UpdateSound";
    static constexpr const char* InitCompleted = "InitCompleted";
    static constexpr const char* OnHoverBoard = "OnHoverBoard";
    static constexpr const char* LoadAdCompleted = "LoadAdCompleted";
    static constexpr const char* AdInterstitials = "AdInterstitials";
    static constexpr const char* UpdateSelectedBike = "UpdateSelectedBike";
    static constexpr const char* OnSelectSkin = "OnSelectSkin";
    static constexpr const char* OnUnlockSkin = "OnUnlockSkin";
    static constexpr const char* OnSelectRiderPart = "OnSelectRiderPart";
    static constexpr const char* OnUnlockRiderPart = "OnUnlockRiderPart";
    static constexpr const char* OnUnlockBike = "OnUnlockBike";
    static constexpr const char* OnBuyShopProduct = "OnBuyShopProduct";
    static constexpr const char* CheckDailyReward = "CheckDailyReward";
    static constexpr const char* UpdateGarageAnimState = "UpdateGarageAnimState";
    static constexpr const char* LoadDataCompleted = "LoadDataCompleted";
    static constexpr const char* OnShowAdsBreakPopup = "OnShowAdsBreakPopup";
    static constexpr const char* OnNitroChange = "OnNitroChange";
    static constexpr const char* OnTutorialComplete = "OnTutorialComplete";
    static constexpr const char* OnRecommendTrigger = "OnRecommendTrigger";
    static constexpr const char* OnNitrousInput = "OnNitrousInput";
    static constexpr const char* OnInternetCheckTS = "OnInternetCheckTS";
    static constexpr const char* OnChangeUpgradeType = "OnChangeUpgradeType";
    static constexpr const char* OnUpgradeStat = "OnUpgradeStat";
};
