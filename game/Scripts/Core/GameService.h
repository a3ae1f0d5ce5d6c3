#pragma once
// The game-flow service's ad gateway: rewarded ads behind a connectivity check, interstitials
// behind the remove-ads flag, the pacing delay and the short "ads break" popup, and the counter
// that offers the no-ads bundle after enough interstitials. The race launches and the popup queue
// of the same service join it later. One instance for the run; main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameService {
public:
    static GameService& Instance();

    // The level of the race launched last (its 0-based LevelIndex); none until a launch.
    std::optional<int> levelSelectedIndex;

    // callback(true) once the reward is earned, (false) when no ad could be shown.
    void ShowAdRewarded(std::function<void(bool)> callback);
    // The callback may be empty; when given it is called once with the outcome, except when
    // the mediation refuses the show for pacing at that very moment.
    void ShowAdInter(std::function<void(bool)> callback, bool isResume);
    void IncreaseAdInterCount();

    bool IsShowInternetPopup(int index);
    static std::vector<int> ParseLevelRequireInternet(const std::string& levels);

    // Short texts for the player ("No ads available"); the top overlay installs its toasts.
    static void SetToast(std::function<void(const std::string&)> toast);
    static void Toast(const std::string& text);
    // A fresh service (tests).
    static void ResetForTests();
};
