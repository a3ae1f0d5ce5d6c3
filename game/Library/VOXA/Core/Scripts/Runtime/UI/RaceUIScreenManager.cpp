/*
 * Switches the kit's screens on race events and settles the result once a race ends. The handlers
 * registered in OnEnable take the screen names from UISettings and let UIManager make each change,
 * skipping the step when something they need is absent. On PostRace the state handler starts
 * FinishRoutine, which waits, collects the result, lets RaceFinishOutcome::Of decide, applies that
 * decision to the game's services and asks for the result popup. _finishing allows one routine per
 * finish and is cleared again by PreRace, while _lastFinish keeps the outcome for LastFinish.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceUIScreenManager.h"

#include <memory>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXARaceSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {
namespace {

// Points into the core's settings and is null without a core, so callers test it before use.
VOXAUISettings* UISettings() {
    VOXACore* core = VOXACore::Instance();
    return core ? &core->UISettings() : nullptr;
}

// The pause popup over a finished race goes, and the race runs again: unpaused first, so the
// popup's own close never leaves the clock stopped behind it.
void LeavePausePopup() {
    IZebSceneManager* navigation = GameServices::ZebSceneManager();
    // Close takes no popup name, so this test is what limits it to the pause popup; with another
    // popup on top, the race's pause state is left alone as well.
    if (navigation == nullptr || !navigation->IsCurrentPopup(RaceUIScreenManager::kPausePopup)) {
        return;
    }
    if (PauseManager* pause = PauseManager::Instance()) {
        pause->Unpause();
    }
    navigation->Close();
}

// Both ways out of FinishRoutine end here. Without a navigation service no popup opens.
void OpenResultPopup(bool isFirstWin) {
    if (IZebSceneManager* navigation = GameServices::ZebSceneManager()) {
        navigation->PopUpWithFlag(RaceUIScreenManager::kResultPopup, isFirstWin,
                                  RaceUIScreenManager::kResultPopupAlpha);
    }
}

}  // namespace

// Stops at the first entity marked as the player. The result can be null even with a player
// present, if that entity has no competitor, so callers must check it.
Competitor* RaceUIScreenManager::PlayerCompetitor() {
    const RaceManager* race = RaceManager::Instance();
    EntityRuntimeSet* entities = race ? race->Entities() : nullptr;
    if (entities == nullptr) {
        return nullptr;
    }
    for (const engine::Ref<VOXAEntity>& entry : entities->Items()) {
        if (const VOXAEntity* entity = entry.get(); entity && entity->IsPlayer()) {
            return entity->Competitor();
        }
    }
    return nullptr;
}

void RaceUIScreenManager::OnEnable() {
    VOXAEvents::OnRaceInitialized.AddListener(*this, &RaceUIScreenManager::OnRaceInitialized);
    VOXAEvents::OnRaceDeInitialized.AddListener(*this, &RaceUIScreenManager::OnRaceDeInitialized);
    VOXAEvents::OnRaceStateChanged.AddListener(*this, &RaceUIScreenManager::OnRaceStateChanged);
    VOXAEvents::OnGameUnpaused.AddListener(*this, &RaceUIScreenManager::OnGameUnpaused);
}

// Mirrors OnEnable one for one: a listener added there needs its removal here, or a disabled
// manager would go on reacting to race events.
void RaceUIScreenManager::OnDisable() {
    VOXAEvents::OnRaceInitialized.RemoveListener(*this, &RaceUIScreenManager::OnRaceInitialized);
    VOXAEvents::OnRaceDeInitialized.RemoveListener(*this,
                                                   &RaceUIScreenManager::OnRaceDeInitialized);
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this, &RaceUIScreenManager::OnRaceStateChanged);
    VOXAEvents::OnGameUnpaused.RemoveListener(*this, &RaceUIScreenManager::OnGameUnpaused);
}

void RaceUIScreenManager::OnRaceInitialized() {
    const VOXAUISettings* ui = UISettings();
    if (UIManager* manager = UIManager::Instance(); manager && ui) {
        manager->CreateScreen(ui->preRaceScreen, false);
        manager->CreateScreen(ui->raceScreen, false);
        manager->CreateScreen(ui->postRaceScreen, false);
        const VOXACore* core = VOXACore::Instance();
        // Settings that name no replay screen have none to make (not a missing template).
        if (core && core->RaceSettings().enableReplay && ui->replayScreeen) {
            manager->CreateScreen(ui->replayScreeen, false);
        }
    }
    // The test on _arrowInstance keeps a single arrow when a race is initialised again before the
    // previous one was torn down.
    if (ui && ui->showWaypointArrow && !_arrowInstance) {
        if (const engine::GameObject* arrow = ui->waypointArrow.Get()) {
            _arrowInstance =
                engine::Instantiate(*arrow, &Helpers::GeneralHelper::GetDynamicParent());
        }
    }
}

void RaceUIScreenManager::OnRaceDeInitialized() {
    const VOXAUISettings* ui = UISettings();
    if (UIManager* manager = UIManager::Instance(); manager && ui) {
        manager->DestroyScreen(ui->preRaceScreen);
        manager->DestroyScreen(ui->raceScreen);
        manager->DestroyScreen(ui->postRaceScreen);
    }
    // Kept outside the UIManager test, so the arrow goes even when there is no manager or no
    // settings to remove the screens with.
    if (engine::GameObject* arrow = _arrowInstance.get()) {
        engine::Destroy(*arrow);
    }
    _arrowInstance = nullptr;
}

void RaceUIScreenManager::OnRaceStateChanged(RaceState state) {
    UIManager* manager = UIManager::Instance();
    const VOXAUISettings* ui = UISettings();
    switch (state) {
        case RaceState::PreRace:
            // Rearms the finish: without this reset, the PostRace after a restart would start no
            // FinishRoutine and bring no reward or popup.
            _finishing = false;
            if (manager && ui) {
                manager->OpenScreen(ui->preRaceScreen, false);
            }
            break;
        case RaceState::Countdown:
        case RaceState::Racing:
        case RaceState::RollingStart:
            if (manager && ui) {
                manager->OpenScreen(ui->raceScreen, false);
            }
            break;
        case RaceState::PostRace:
            // Closing everything needs no screen names, so the settings are not required here as
            // they are in the other states.
            if (manager) {
                manager->CloseAllScreens();
            }
            engine::Log::Info("==============> FINISH");
            // Once per finish: the race reaches PostRace again only after a restart.
            if (!_finishing) {
                // Set before the routine starts, so a PostRace event raised during its first steps
                // cannot start another.
                _finishing = true;
                StartCoroutine(FinishRoutine());
            }
            break;
    }
}

void RaceUIScreenManager::OnGameUnpaused() {
    const RaceManager* race = RaceManager::Instance();
    // After the finish the kit screens stay closed: the result popup has the screen.
    if (race == nullptr || !race->Initialized() || race->CurrentState() == RaceState::PostRace) {
        return;
    }
    const VOXAUISettings* ui = UISettings();
    if (UIManager* manager = UIManager::Instance(); manager && ui) {
        manager->OpenScreen(ui->raceScreen, false);
    }
}

// Runs once per finish in a fixed order: clear the pause popup, wait, collect the input, decide,
// report, pay, then show the result. Each service may be absent, and its step is then skipped
// while the rest go on.
engine::Routine RaceUIScreenManager::FinishRoutine() {
    LeavePausePopup();
    co_await engine::WaitRealSeconds{kFinishDelaySeconds};
    // A pause in the meantime is lifted too; the result popup is the way on.
    LeavePausePopup();

    RaceFinishInput input;
    if (const Competitor* player = PlayerCompetitor()) {
        // FinalPosition counts only when above zero. With FinalPosition 0 and Position 3 the place
        // is 3. Without a player competitor, place keeps the default of RaceFinishInput.
        input.place = player->FinalPosition > 0 ? player->FinalPosition : player->Position;
    }
    // The session the game filled before the race, not the race manager's working copy.
    const RaceSession* session = VOXACore::runtimeData.SelectedSession.get();
    if (session != nullptr) {
        input.mode = session->modeType;
        for (const RaceReward& reward : session->raceRewards) {
            // The order of the session's rewards is kept, so the first element stays the winner's.
            // Only the currency is passed on; the xp is not read here.
            input.rewards.push_back(reward.currency);
        }
    }
    input.levelIndex = GameServices::SelectedLevelIndex();
    IUserInfo* profile = GameServices::UserInfo();
    if (profile != nullptr) {
        input.userLevel = profile->Level();
        input.levelCount = profile->LevelCount();
    }
    // All input is read before anything is written, so the decision rests on the profile's level
    // as it was before this finish.
    const RaceFinishOutcome outcome = RaceFinishOutcome::Of(input);

    if (outcome.metric) {
        if (IAnalyticManager* analytics = GameServices::AnalyticManager()) {
            analytics->SendMessage(*outcome.metric);
        }
    }
    // The outer test avoids asking for the SDK service when there is nothing to report.
    if (outcome.winLevel || outcome.completedLevel) {
        if (ISDKManager* sdk = GameServices::SDKManager()) {
            if (outcome.winLevel) {
                sdk->PushWinLevelAnalytics(*outcome.winLevel);
            }
            if (outcome.completedLevel) {
                sdk->PushCompletedLevelAttribution(*outcome.completedLevel);
            }
        }
    }
    if (profile != nullptr) {
        // The level is written only if the outcome changed it. The reward is added to the current
        // cash, so 500 with a reward of 1200 becomes 1700.
        if (outcome.userLevel != input.userLevel) {
            profile->SetLevel(outcome.userLevel);
        }
        if (outcome.reward != 0) {
            profile->SetCash(profile->Cash() + outcome.reward);
        }
    }
    // Stored before the popup is requested, so LastFinish already describes this race when the
    // popup opens.
    _lastFinish = outcome;
    _hasFinished = true;

    // The popup opens from the gateway's callback, whether or not an ad was shown.
    const bool isFirstWin = outcome.isFirstWin;
    if (IGameService* flow = GameServices::GameService()) {
        flow->ShowAdInterThen([isFirstWin](bool) { OpenResultPopup(isFirstWin); }, false);
    } else {
        OpenResultPopup(isFirstWin);
    }
}

// The arrow is the only engine::Ref this class declares; another one added later has to be
// remapped here too.
void RaceUIScreenManager::RemapReferences(const engine::ObjectRemap& remap) {
    _arrowInstance = remap.Remap(_arrowInstance);
}

}  // namespace VOXA
