/*
 * Holds string constants and no logic: complete event names, prefixes that need a suffix before
 * they are sent, and parameter keys. AnalyticManager sends some of the names through SendMessage,
 * and its BaseParam takes its two keys from ParamName. Static constexpr members are implicitly
 * inline, so the header can be included in several sources without duplicate definitions.
 */
#pragma once
// The names of the game's metrics and of their parameters.
namespace Analytics {

struct MetricName {
    static constexpr const char* FirstTimeAppOpen = "first_time_app_open";
    static constexpr const char* FirstTimeLoadingScene = "first_time_loading_scene";
    static constexpr const char* UseNitro = "use_nitro";
    // Incomplete on its own, though not called Prefix like those below: DailyReward appends the
    // day.
    static constexpr const char* DailyRewardClaim = "dailyreward_claim_";
    struct Unlock {
        static constexpr const char* Bike = "unlock_new_bike";
        static constexpr const char* Costume = "unlock_new_costume";
        // The two names above start with this text, so a key built as prefix plus "bike" equals
        // Bike. A change to one has to be made in the others.
        static constexpr const char* Prefix = "unlock_new_";
    };
    struct RewardAds {
        static constexpr const char* FreeCash = "ads_reward_free_cash";
        static constexpr const char* UnlockCostume = "ads_reward_unlock_costume";
        static constexpr const char* Finish = "ads_reward_finish";
        static constexpr const char* Daily = "ads_reward_daily";
        // Shared start of the four names above; adding "daily" gives the same key as Daily.
        static constexpr const char* Prefix = "ads_reward_";
    };
    struct Challenge {
        static constexpr const char* KnockoutStart = "challenge_knockout_start";
        static constexpr const char* KnockoutWin = "challenge_knockout_win";
        static constexpr const char* KnockoutLose = "challenge_knockout_lose";
        // Adding "start", "win" or "lose" gives the three names above.
        static constexpr const char* Prefix = "challenge_knockout_";
    };
    struct Tutorial {
        static constexpr const char* Prefix = "tutorial_";
    };
};

struct ParamName {
    static constexpr const char* Type = "type";
    static constexpr const char* Amount = "amount";
    static constexpr const char* Reason = "reason";
    // BaseParam pairs this key with a 64-bit integer.
    static constexpr const char* PlayTime = "play_time";
    static constexpr const char* PlayCount = "play_count";
    static constexpr const char* CarId = "car_id";
    static constexpr const char* UnlockType = "unlock_type";
    static constexpr const char* Price = "price";
    static constexpr const char* UpgradeType = "upgrade_type";
    static constexpr const char* CurrentLevel = "current_level";
    static constexpr const char* VisualType = "visual_type";
    static constexpr const char* ChallengeName = "challenge_name";
    static constexpr const char* Result = "result";
};

}  // namespace Analytics
