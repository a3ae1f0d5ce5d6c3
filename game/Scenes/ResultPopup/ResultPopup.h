#pragma once
// The result popup "ResultPopup", opened by the race's finish hook with the first-win flag once
// the place's reward has been paid: win or loss, the place, the race time and the reward, a
// needle over a scale of multipliers and a rewarded ad that pays the reward times the needle's
// value. Every way out runs the same way back: the race screen's loading panel, then the menus
// (the upgrade screen after a campaign race, the mode selection after a knock-out), the season
// reward when one is due, and the race torn down.
#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/ResultPopup/PrizeTracking.h"

namespace VOXA {
class VOXAEntity;
}

class ResultPopup : public ZebController {
public:
    static constexpr const char* kSceneName = "ResultPopup";

    engine::Ref<engine::GameObject> winObj;
    engine::Ref<engine::GameObject> loseObj;
    engine::Ref<engine::GameObject> winFlag;
    engine::Ref<engine::GameObject> loseFlag;
    engine::Ref<engine::GameObject> confettiVFX;
    engine::Ref<engine::GameObject> positionWin;
    engine::Ref<engine::GameObject> positionLose;
    engine::Ref<engine::Text> posText;
    engine::Ref<engine::Text> posTextLose;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> bonusText;
    engine::Ref<PrizeTracking> prizeTracking;
    engine::Ref<engine::GameObject> missoutButtonGO;
    engine::Ref<engine::GameObject> raceButtonGO;
    bool isCampaign = false;

    void OnSet(const std::any& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Buttons: take the plain reward, watch an ad for the multiplied one, see the standings.
    void OnMissoutBtn();
    void OnAdsReward();
    void OnFullResult();
    // The way back: an interstitial, then OnBackGarage.
    void OnBack();
    void OnBackGarage();
    // The needle's value m: the bonus is floor(reward x m), never below the reward.
    void UpdateReward(float multi);
    void ReloadUI();

    // The place as an English ordinal: "1st", "2nd", "3rd", "4th", "11th", "21st", "22nd".
    static std::string ConvertPosition(int position);
    // The step at the end of the way back's loading bar: the challenge unlock, the menus for the
    // mode, the daily-reward unlock, the season reward on a first win, and the race torn down.
    static void ReturnToMenus(bool isCampaign, bool isFirstWin);

    bool isFirstWin() const { return _isFirstWin; }
    bool isWin() const { return _isWin; }
    int place() const { return _place; }
    int reward() const { return _reward; }
    int rewardAd() const { return _rewardAd; }
    float rewardAdMulti() const { return _rewardAdMulti; }
    // A rewarded ad has been asked for (or paid) since this race's result showed.
    bool isAdRequested() const { return _isAdRequested; }

    // The scene's builder: the result card over the race, with the needle and the buttons.
    static void BuildScene();
    // Registers BuildScene under kSceneName (before the stand-ins, which then keep it).
    static void RegisterScene();

private:
    void OnRewardEarned();
    engine::Routine BackAfterReward();

    engine::Ref<VOXA::VOXAEntity> _player;
    int _place = 0;
    bool _isWin = false;
    int _rewardAd = 0;
    float _rewardAdMulti = 1.0f;
    int _reward = 0;
    bool _isFirstWin = false;
    bool _isAdRequested = false;
    bool _isLeaving = false;
    engine::ListenerId _trackingListener = 0;
};
