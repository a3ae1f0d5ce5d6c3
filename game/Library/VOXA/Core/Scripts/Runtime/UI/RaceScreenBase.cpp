/*
 * Connects a race screen to the race events and places its standings board. OnEnable and OnDisable
 * add and remove the same four handlers, which forward to the virtual methods that derived screens
 * implement. SetUpBoard picks the target-score board or the race board by session, and _raceBoard
 * holds the result so that the choice is made once.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreenBase.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreBoard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

void RaceScreenBase::OnEnable() {
    UIScreen::OnEnable();
    // Each listener added here needs its matching removal in OnDisable, with the same object and
    // method.
    VOXAEvents::OnCompetitorFinished.AddListener(*this, &RaceScreenBase::HandleCompetitorFinished);
    VOXAEvents::OnRaceRestart.AddListener(*this, &RaceScreenBase::HandleRaceRestart);
    VOXAEvents::OnWrongwayStart.AddListener(*this, &RaceScreenBase::HandleWrongwayStart);
    VOXAEvents::OnWrongwayStop.AddListener(*this, &RaceScreenBase::HandleWrongwayStop);
}

void RaceScreenBase::OnDisable() {
    UIScreen::OnDisable();
    VOXAEvents::OnCompetitorFinished.RemoveListener(*this,
                                                    &RaceScreenBase::HandleCompetitorFinished);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &RaceScreenBase::HandleRaceRestart);
    VOXAEvents::OnWrongwayStart.RemoveListener(*this, &RaceScreenBase::HandleWrongwayStart);
    VOXAEvents::OnWrongwayStop.RemoveListener(*this, &RaceScreenBase::HandleWrongwayStop);
}

void RaceScreenBase::Start() {
    SetUpBoard();
}

void RaceScreenBase::SetUpBoard() {
    const RaceManager* race = RaceManager::Instance();
    // A board that already exists is kept, so calling this again adds no second one. If the race
    // is not initialised yet, nothing is placed and nothing here tries again later.
    if (race == nullptr || !race->Initialized() || !boardParent || _raceBoard) {
        return;
    }
    const RaceSession* session = race->Session();
    if (session != nullptr && session->UseTargetScores()) {
        if (const engine::GameObject* board = targetScoreBoard.Get()) {
            engine::InstantiateOptions options;
            options.parent = boardParent.get();
            options.worldPositionStays = false;
            _raceBoard = engine::Instantiate(*board, options);
            if (TargetScoreBoard* made = _raceBoard->GetComponent<TargetScoreBoard>()) {
                made->Initialize();
            }
        }
        // Returns even when no target-score prefab is set: such a session never falls back to the
        // race board.
        return;
    }
    // The screen's own layout wins over the default from the settings. The fallback goes into a
    // local pointer, so raceBoardLayout itself stays empty. With neither, no board is made.
    std::shared_ptr<RaceBoardLayout> layout = raceBoardLayout;
    if (!layout) {
        if (const VOXACore* core = VOXACore::Instance()) {
            layout = core->UISettings().defaultRaceBoardLayout;
        }
    }
    if (const engine::GameObject* board = raceBoard.Get(); board && layout) {
        engine::InstantiateOptions options;
        options.parent = boardParent.get();
        options.worldPositionStays = false;
        _raceBoard = engine::Instantiate(*board, options);
        if (RaceBoard* made = _raceBoard->GetComponent<RaceBoard>()) {
            made->Initialize(layout);
        }
    }
}

void RaceScreenBase::RemapReferences(const engine::ObjectRemap& remap) {
    UIScreen::RemapReferences(remap);
    boardParent = remap.Remap(boardParent);
    // The instanced board is remapped too, so a copied screen refers to its own board and
    // SetUpBoard's guard sees it.
    _raceBoard = remap.Remap(_raceBoard);
}

}  // namespace VOXA
